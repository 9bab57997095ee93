#include "daily/quote/daily_word_display.h"

#include <array>
#include <cmath>
#include <ranges>
#include <vector>

#include "core/utils/text_formatting.h"
#include "daily/daily_texts.h"
#include "engine/base/unicode.h"
#include "level/board/flying_letters.h"
#include "level/word_list/word_display_animations.h"

namespace loramel {
namespace {

constexpr Color NORMAL_COLOR = Color::BLACK;
constexpr Color HINTED_COLOR = Color::WHITE;
constexpr Color REMINDER_BG_COLOR = Color::FromBytes(238, 123, 115).WithAlpha(0.9f);
constexpr float PLATE_PADDING = 20;
// Between a found word's swelling letters and the saying's text around them.
constexpr float NEIGHBOUR_MARGIN = 6;

constexpr float REMINDER_BEAT_SECONDS = 0.35f;
constexpr int REMINDER_BEATS = 4;

std::string HintedForm(const std::string& word) { return Characters(word, 0, 1) + Underscores(Characters(word, 1)); }

// What the word shows in turn. Ties go to the earlier one.
std::array<std::string, 3> FormsOf(const std::string& word) { return {Underscores(word), word, HintedForm(word)}; }

// Underscores drawn longer, so that they run across the given width as closely spaced as ever. A blank then reaches
// from one end of its gap to the other and meets the quote's own spaces and punctuation, and two blanks side by side
// stay two words.
std::string UnderscoresAcross(const Text& text, int count, float width) {
  const std::string underscores(std::max(count, 0), '_');
  if (count == 0) return underscores;
  const float spacing = (count - 1) * text.GetFormat().characterSpacing * text.GetFontSize();
  const float stretch = (width - spacing) / (text.GetPreferredSize(underscores).x - spacing);
  return stretch > 1 ? WithStretch(underscores, stretch) : underscores;
}

// The letter as it is, and the underscores across the rest of the gap.
std::string HintedAcross(const Text& text, const std::string& word, float width) {
  const std::string hinted = HintedForm(word);
  const int count = CharacterCount(word) - 1;
  const float letter = text.GetPreferredSize(hinted).x - text.GetPreferredSize(std::string(count, '_')).x;
  return Characters(word, 0, 1) + UnderscoresAcross(text, count, width - letter);
}

// The swells about the pivot at which a span, from `low` to `high` at rest, reaches into the other span: an open
// range, empty when it never does.
std::pair<float, float> SwellsInto(float pivot, float low, float high, float otherLow, float otherHigh) {
  float from = -INFINITY;
  float to = INFINITY;
  // The span's far end, at swell s, is pivot + s * reach.
  const auto passes = [&](float reach, float bound, bool upward) {
    if (reach == 0) {
      if (upward ? bound >= 0 : bound <= 0) to = -INFINITY;
    } else if ((reach > 0) == upward) {
      from = std::max(from, bound / reach);
    } else {
      to = std::min(to, bound / reach);
    }
  };
  passes(high - pivot, otherLow - pivot, true);
  passes(low - pivot, otherHigh - pivot, false);
  return {from, to};
}

// How far apart two letters stand at rest, along the axis where they are furthest apart; none when they touch.
float Separation(const Rect& one, const Rect& other) {
  const Vec2 gap = glm::max(other.min - one.max, one.min - other.max);
  return std::max(gap.x, gap.y);
}

// The most that the text may swell about its pivot, as a share of its size, before one of its letters comes within
// the margin of one of these, or within half the way where they stand closer than that, as before a comma. Letters
// that touch already are no concern of the swell.
float SwellClearOf(const Text& text, const std::vector<Rect>& own, const std::vector<Rect>& others) {
  const Vec2 pivot = text.GetNode().ToWorld(Vec2(0));
  float most = INFINITY;
  for (const Rect& letter : own) {
    for (const Rect& other : others) {
      const float apart = Separation(letter, other);
      if (apart <= 0) continue;
      const float margin = std::min(NEIGHBOUR_MARGIN, apart / 2);
      const auto [fromX, toX] =
          SwellsInto(pivot.x, letter.min.x, letter.max.x, other.min.x - margin, other.max.x + margin);
      const auto [fromY, toY] =
          SwellsInto(pivot.y, letter.min.y, letter.max.y, other.min.y - margin, other.max.y + margin);
      const float from = std::max(fromX, fromY);
      if (from >= 1 && from < std::min(toX, toY)) most = std::min(most, from);
    }
  }
  return most;
}

}  // namespace

std::string DailyWordDisplay::BuildWordSlot(const Text& quote, const std::string& word) {
  const auto widthOf = [&](const std::string& form) {
    return quote.GetPreferredSize(WithFont(form, UNDERSCORE_FONT)).x;
  };
  const std::string widest = std::ranges::max(FormsOf(word), {}, widthOf);
  return WithLink(WithFont(WithColor(widest, "#00000000"), UNDERSCORE_FONT), "");
}

void DailyWordDisplay::InitializeWord(std::string word) {
  _word = std::move(word);
  _blank = Underscores(_word);
  _hinted = HintedForm(_word);
  _view.text->SetColor(NORMAL_COLOR);
  _view.text->SetText(_blank);
  GetNode().SetActive(true);
}

// The widget takes the width of its gap, which is that of the widest form: each form fits it, the found word stands in
// the middle, and the blanks run across it.
void DailyWordDisplay::SetFontSizeAndPosition(float fontSize, Vec2 worldPosition) {
  Text& text = *_view.text;
  text.SetFontSize(fontSize);
  const float gap = std::ranges::max(
      FormsOf(_word) | std::views::transform([&](const std::string& form) { return text.GetPreferredSize(form).x; }));
  _blank = UnderscoresAcross(text, CharacterCount(_word), gap);
  _hinted = HintedAcross(text, _word, gap);
  text.SetText(_blank);
  GetNode().SetSize({gap, text.GetPreferredSize(_word).y});
  GetNode().SetWorldPosition(worldPosition);
  _view.hintedIndicatorImage->GetNode().SetSize(Vec2(gap + PLATE_PADDING, text.GetPreferredSize(_hinted).y));
}

void DailyWordDisplay::SetFoundInstant() {
  _view.text->SetColor(NORMAL_COLOR);
  _view.text->SetText(_word);
  _view.hintedIndicatorImage->GetNode().SetActive(false);
}

void DailyWordDisplay::SetHintedInstant(Color plateColor) {
  _view.text->SetColor(HINTED_COLOR);
  _view.text->SetText(_hinted);
  _view.hintedIndicatorImage->SetColor(plateColor);
  _view.hintedIndicatorImage->GetNode().SetActive(true);
}

void DailyWordDisplay::OnWordFound() {
  StopReminder();
  // Once the last of the board's letters is there, the word shines and swells.
  Delay(UntilReturned(), FlyingLetters::LandingSeconds(CharacterCount(_word)), [this] {
    SetFoundInstant();
    _view.wordDisplayParticleSystem->EmitFromRect(CharacterCount(_word));
    WordLandedFramePulse(*_view.frameEffectImage);
    WordLandedPunch(_view.text->GetNode(), RoomToSwell());
  });
}

// A found word stands a space from the saying's text, and its punch keeps its letters clear of it. The other words
// of the saying may swell at the same time, so it takes no more than half the way to them.
float DailyWordDisplay::RoomToSwell() const {
  const Node* saying = GetNode().Parent();
  if (!saying) return 1;
  const Text& text = *_view.text;
  const std::vector<Rect> own = text.InkBounds();
  float most = INFINITY;
  for (const Node* child : saying->Children()) {
    if (child == &GetNode() || !child->IsActiveInHierarchy()) continue;
    if (const IWordDisplay* other = child->Get<IWordDisplay>()) {
      most = std::min(most, 1 + (SwellClearOf(text, own, other->GetText().InkBounds()) - 1) / 2);
    } else if (const Text* quote = child->Get<Text>()) {
      most = std::min(most, SwellClearOf(text, own, quote->InkBounds()));
    }
  }
  return most;
}

void DailyWordDisplay::OnWordHinted(Color backgroundColor) {
  StopReminder();
  SetHintedInstant(backgroundColor);
  _view.frameEffectImage->SetColor(backgroundColor);
  WordDisplayPrefabHintUsedAnimation(*_view.frameEffectImage);
}

void DailyWordDisplay::OnWordFoundAgain() {
  Node& text = _view.text->GetNode();
  // The shake cuts short a punch that is still running.
  text.SetScale(1);
  WordDisplayPrefabWordFoundAgainAnimation(text);
}

void DailyWordDisplay::ReminderAnimation(const LastWordReminder& reminder) {
  StopReminder();
  Image& plate = *_view.hintedIndicatorImage;
  plate.SetColor(Color::WHITE.WithAlpha(0));
  plate.GetNode().SetActive(true);
  Pulse(reminder, reminder.startDelay);
}

void DailyWordDisplay::Pulse(const LastWordReminder& reminder, float delay) {
  _reminderTween = _view.hintedIndicatorImage->ColorTo(REMINDER_BG_COLOR, REMINDER_BEAT_SECONDS)
                       .Loops(REMINDER_BEATS, Loop::YOYO)
                       .After(delay)
                       .OnComplete([this, reminder] {
                         if (reminder.perpetual) Pulse(reminder, reminder.animationInterval);
                       });
}

void DailyWordDisplay::Reset() {
  GetNode().SetActive(false);
  _view.frameEffectImage->GetNode().SetActive(false);
  _view.hintedIndicatorImage->GetNode().SetActive(false);
  _view.text->GetNode().SetPosition(Vec2(0));
  _view.text->GetNode().SetScale(1);
}

}  // namespace loramel
