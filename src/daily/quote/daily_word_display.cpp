#include "daily/quote/daily_word_display.h"

#include "core/utils/text_formatting.h"
#include "daily/daily_texts.h"
#include "engine/base/unicode.h"
#include "level/word_list/word_display_animations.h"

namespace loramel {
namespace {

constexpr Color NORMAL_COLOR = Color::BLACK;
constexpr Color HINTED_COLOR = Color::WHITE;
constexpr Color REMINDER_BG_COLOR = Color::FromBytes(238, 123, 115).WithAlpha(0.9f);
constexpr float PLATE_PADDING = 20;

// Until the board's letters arrive.
constexpr float FOUND_DELAY = 0.4f;
constexpr float REMINDER_BEAT_SECONDS = 0.35f;
constexpr int REMINDER_BEATS = 4;

std::string HintedForm(const std::string& word) { return Characters(word, 0, 1) + Underscores(Characters(word, 1)); }

}  // namespace

std::string DailyWordDisplay::BuildWordSlot(const Text& quote, const std::string& word) {
  const auto widthOf = [&](const std::string& form) {
    return quote.GetPreferredSize(WithFont(form, UNDERSCORE_FONT)).x;
  };
  const std::string widest = std::ranges::max({Underscores(word), word, HintedForm(word)}, {}, widthOf);
  return WithLink(WithFont(WithColor(widest, "#00000000"), UNDERSCORE_FONT), "");
}

void DailyWordDisplay::InitializeWord(std::string word) {
  _word = std::move(word);
  _view.text->SetColor(NORMAL_COLOR);
  _view.text->SetText(Underscores(_word));
  GetNode().SetActive(true);
}

void DailyWordDisplay::SetFontSizeAndPosition(float fontSize, Vec2 worldPosition) {
  Text& text = *_view.text;
  text.SetFontSize(fontSize);
  GetNode().SetSize(text.GetPreferredSize(_word));
  GetNode().SetWorldPosition(worldPosition);
  _view.hintedIndicatorImage->GetNode().SetSize(text.GetPreferredSize(HintedForm(_word)) + Vec2(PLATE_PADDING, 0));
}

void DailyWordDisplay::SetFoundInstant() {
  _view.text->SetColor(NORMAL_COLOR);
  _view.text->SetText(_word);
  _view.hintedIndicatorImage->GetNode().SetActive(false);
}

void DailyWordDisplay::SetHintedInstant(Color plateColor) {
  _view.text->SetColor(HINTED_COLOR);
  _view.text->SetText(HintedForm(_word));
  _view.hintedIndicatorImage->SetColor(plateColor);
  _view.hintedIndicatorImage->GetNode().SetActive(true);
}

void DailyWordDisplay::OnWordFound() {
  StopReminder();
  Delay(UntilReturned(), FOUND_DELAY, [this] {
    SetFoundInstant();
    _view.wordDisplayParticleSystem->EmitFromRect(CharacterCount(_word));
    WordLandedFramePulse(*_view.frameEffectImage);
    WordLandedPunch(_view.text->GetNode());
  });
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
