/*
 * Drives one pooled item of the word list through its life: filled, laid out by the list, perhaps
 * hinted or given letters, then found and reset. The mask decides which string is shown, and the
 * text node is also the ruler, so font size and text must be set before anything is measured.
 * Three things redraw the same characters: the coins' shine, the places kept clear for awaited
 * letters, and the found animation. The shine is therefore stopped before the other two begin.
 */
#include "level/word_list/word_display.h"

#include "core/ui/rect_transform_class.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "level/board/color_constants.h"
#include "level/board/letter.h"
#include "level/word_list/word_display_animations.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr Color FOUND_COLOR = Color::FromRgb(0xC4BDB1);
constexpr Color HINT_COLOR = Color::WHITE;

constexpr float MIN_FONT_SIZE = 18;
constexpr float MAX_FONT_SIZE = 100;
constexpr float VERTICAL_ITEM_WIDTH = 400;
// What an item of the column adds to the width of its text.
constexpr float PLAIN_MARGIN = 10;
constexpr float HIDDEN_MARGIN = 20;
constexpr float HINTED_INDICATOR_MAX_WIDTH = 310;
constexpr float HINTED_INDICATOR_MARGIN = 2.5f;

constexpr float FOUND_PRE_DELAY = 0.4f;
constexpr float KEY_WORD_HIGHLIGHT_FADE_DURATION = 0.3f;
constexpr float FIRST_SHINE_DELAY = 1;
constexpr float SHINE_INTERVAL = 8;

Color StrikeColor(const Word& word) {
  return ColorConstants::GetNextSwipeColorWithoutSwiping(word.highlightColorIndex);
}

}  // namespace

// Colour and size are taken from the untouched template, since a pooled item returns to them for
// its next word.
WordDisplay::WordDisplay(Node& node)
    : IWordDisplay(node), _view(node), _normalColor(_view.text->GetColor()), _initialSize(node.Size()) {}

void WordDisplay::InitializeWord(std::shared_ptr<Word> word, const WordDisplayProperties& properties) {
  _word = std::move(word);
  _properties = properties;
  // The mask shares the word, and the layout methods dereference it, so they may run only between
  // here and Reset.
  _mask.emplace(_word, properties.levelType, properties.weekendMarkerName);

  GetNode().SetActive(true);
  _view.text->SetFont(GameplayFont());
  _view.text->SetColor(_normalColor);
  // The last word shown by this item may have faded its highlight to 0 when it was found.
  _view.keyWordHighlight->SetAlpha(1);
  _view.keyWordHighlight->GetNode().SetActive(_word->isKeyWord);
  if (_mask->HidesBehindCoins()) _coinShineRoutine = StartRoutine(UntilReturned(), ShineCoins());
}

void WordDisplay::Reset() {
  GetNode().SetActive(false);
  GetNode().SetSize(_initialSize);
  ResetTransform(_view.text->GetNode());
  _view.text->SetText("");
  _view.line->GetNode().SetActive(false);
  _view.frame->GetNode().SetActive(false);
  _view.hintedIndicator->SetActive(false);
  _mask.reset();
  _word.reset();
  _awaitedLetters.clear();
}

float WordDisplay::FitPlainFontSize() const {
  return FitFontSize(_mask->WithMarker(_mask->GetWordString()), _mask->IsHidden() ? HIDDEN_MARGIN : PLAIN_MARGIN);
}

float WordDisplay::FitHiddenFontSize() const { return FitFontSize(GetWidestForm(), HIDDEN_MARGIN); }

float WordDisplay::FitFontSize(const std::string& text, float columnMargin) const {
  const Vec2 room = _properties.isVerticalLayout ? Vec2(VERTICAL_ITEM_WIDTH, _properties.lineHeight)
                                                 : Vec2(_properties.parentWidth - columnMargin, _initialSize.y);
  // Takes the text to grow in proportion to its font size. Measured at size 30 as 190 by 40 in a
  // room of 380 by 60, the scales are 2 and 1.5, and the smaller gives 45. The lower clamp wins
  // over the room, so a very long text may still stick out at 18.
  const Vec2 scale = room / _view.text->GetPreferredSize(text);
  return std::clamp(GetFontSize() * std::min(scale.x, scale.y), MIN_FONT_SIZE, MAX_FONT_SIZE);
}

void WordDisplay::SetLayoutUsingFont(float fontSize, float hiddenFontSize) {
  _textFontSize = fontSize;
  _hiddenFontSize = hiddenFontSize;
  // Size and text go in before the measuring below. The rectangle is made for the widest form, not
  // the one shown, so that a hidden word has room when its first letter is revealed.
  _view.text->SetFontSize(_mask->IsHidden() ? hiddenFontSize : fontSize);
  _view.text->SetText(_mask->GetTextStringBasedOnType());

  Vec2 size = _view.text->GetPreferredSize(GetWidestForm());
  if (!_properties.isVerticalLayout) size.x += _mask->IsHidden() ? HIDDEN_MARGIN : PLAIN_MARGIN;
  GetNode().SetSize(size);
}

float WordDisplay::GetFontSize() const { return _view.text->GetFontSize(); }

float WordDisplay::GetLineWidth() const {
  // The text may stand at the hidden size now, so its width is converted to the size at which it
  // will be written out: 200 wide at 40 becomes 150 at 30.
  const float writtenOut = _view.text->GetPreferredSize(_mask->WithMarker(_mask->GetWordString())).x;
  return std::max(writtenOut * _textFontSize / GetFontSize(), GetNode().Width());
}

std::string WordDisplay::GetWidestForm() const {
  if (!_mask->IsHidden()) return _mask->GetTextStringBasedOnType();
  const auto widthOf = [this](const std::string& text) { return _view.text->GetPreferredSize(text).x; };
  return std::ranges::max({_mask->GetAllHidden(), _mask->GetFirstLetterRevealed()}, {}, widthOf);
}

std::string WordDisplay::GetWordFoundMeasureText() const { return _view.text->GetText(); }

void WordDisplay::ShowForLanding() {
  if (!_mask->IsHidden() || _word->isWeekendEventWord) return;
  // The coins' shine redraws the characters' effects, and would show the places that the landing keeps clear.
  StopCoinShine();
  // The coins are measured while the text still shows them, because the next call writes the word
  // out. PayCoins picks the positions up later.
  if (_mask->HidesBehindCoins()) _coinsBeforeLanding = GetLetterCenters(_mask->GetHiddenPositions());
  ResetToWordString();
}

void WordDisplay::OnWordFound() {
  _view.keyWordHighlight->Fade(0, KEY_WORD_HIGHLIGHT_FADE_DURATION);
  _view.line->SetColor(StrikeColor(*_word));
  // This stops the shine before PayCoins changes the text. The word is written out only at the
  // strike, 0.4 seconds later, so the coins and the weekend marker can still be dealt with here.
  PlayFoundAnimation(FOUND_PRE_DELAY, !_mask->IsHidden());
  if (_mask->HidesBehindCoins()) PayCoins();
  if (_word->isWeekendEventWord) {
    Invoke(_properties.OnWeekendEventWordFound, _view.text->CharacterWorldCenter(0),
           _view.text->GetCharacter(0).bounds.Height());
  }
}

void WordDisplay::PlayWordFoundAnimationVisualOnly(float delay) {
  Delay(UntilReturned(), delay, [this] {
    _view.line->SetColor(StrikeColor(*_word));
    PlayFoundAnimation(0, false);
  });
}

void WordDisplay::PlayFoundAnimation(float preDelay, bool withParticles) {
  StopCoinShine();
  _view.hintedIndicator->SetActive(false);
  _view.text->SetColor(_normalColor);
  const auto onStrike = [this, withParticles] {
    ResetToWordString();
    if (withParticles) _view.particles->EmitFromRect(_mask->Length());
  };
  WordDisplayPrefabWordFoundAnimation(
      UntilReturned(), {*_view.text, *_view.line, *_view.frame, FOUND_COLOR, _properties.paper, preDelay, onStrike});
}

void WordDisplay::SetFoundInstant() {
  StopCoinShine();
  ResetToWordString();
  _view.text->SetColor(FOUND_COLOR);
  _view.line->SetColor(StrikeColor(*_word));
  _view.line->SetFill(1);
  _view.line->GetNode().SetActive(true);
  _view.hintedIndicator->SetActive(false);
  _view.keyWordHighlight->SetAlpha(0);
}

void WordDisplay::ResetToWordString() {
  // A plain word already shows its final text. A weekend word is rewritten even when it is not
  // hidden, which drops its marker.
  if (!_mask->IsHidden() && !_word->isWeekendEventWord) return;
  _view.text->SetText(_mask->GetWordString());
  _view.text->SetFontSize(_textFontSize);
  GetNode().SetSize(_view.text->GetPreferredSize());
}

void WordDisplay::PayCoins() {
  std::vector<Vec2> coins;
  // Taken out as they are used, so that the same positions are not paid twice. Without a landing
  // the coins are still in the text, and are measured before it is replaced by the form without
  // them.
  if (_coinsBeforeLanding) {
    coins = *std::exchange(_coinsBeforeLanding, std::nullopt);
  } else {
    coins = GetLetterCenters(_mask->GetHiddenPositions());
    _view.text->SetText(_mask->GetRevealedString(WordMask::Coins::GONE));
  }
  Invoke(_properties.OnHiddenWordFound, *this, coins);
}

void WordDisplay::OnWordHinted(Color backgroundColor) {
  SetHintedInstant(backgroundColor);
  // The pulse fades the frame to 0, so its colour has to be set again before each one.
  _view.frame->SetColor(backgroundColor);
  WordDisplayPrefabHintUsedAnimation(*_view.frame);
}

void WordDisplay::SetHintedInstant(Color backgroundColor) {
  _view.text->SetColor(HINT_COLOR);
  _view.hintedPlate->SetColor(backgroundColor);
  _view.hintedIndicator->SetActive(true);
  if (_word->wordType == WordType::ALL_HIDDEN) {
    // This changes the shared word itself, not only this item, so a hint shows in whatever else
    // holds the word.
    _word->wordType = WordType::HIDDEN_EXCEPT_FIRST_LETTER;
    ShowRevealedLetters();
  }
  FitHintedIndicator();
}

void WordDisplay::OnWordFoundAgain() { WordDisplayPrefabWordFoundAgainAnimation(_view.text->GetNode()); }

void WordDisplay::ShowRevealedLetters() {
  if (_word->isFound || !_mask->IsHidden()) return;
  const float fontSize = std::min(_textFontSize, _hiddenFontSize);
  _view.text->SetText(_mask->GetRevealedString());
  _view.text->SetFontSize(fontSize);

  // A mix of wide letters and coins can outgrow both forms, and must still stay on the paper and off its neighbours.
  const float room = _properties.isVerticalLayout ? GetLineWidth() : _properties.parentWidth - PLAIN_MARGIN;
  // Only ever shrinks: at size 36, a text 400 wide in a room of 360 gets 36 * 0.9 = 32.4. The
  // rectangle below, in turn, only grows, so that a narrower text does not pull the item in.
  _view.text->SetFontSize(fontSize * std::min(room / _view.text->GetPreferredSize().x, 1.0f));
  GetNode().SetSize(glm::max(GetNode().Size(), _view.text->GetPreferredSize()));
  // Done again after each change of text, so that one letter landing leaves the places of the
  // others clear.
  for (const int position : _awaitedLetters) {
    if (const std::optional<int> character = CharacterOf(position))
      _view.text->SetEffect(*character, {.tint = Color::CLEAR});
  }
  FitHintedIndicator();
}

void WordDisplay::AwaitGivenLetter(int position) {
  // The mask has to know the letter before the text is built from it, and the position has to be
  // in the set before the text is shown, or the letter would be seen ahead of its arrival.
  _mask->Reveal(position);
  _awaitedLetters.insert(position);
  // The coins' shine would redraw the places kept clear.
  StopCoinShine();
  ShowRevealedLetters();
}

void WordDisplay::LandGivenLetter(int position) {
  // Erased first, so that the refresh does not clear the place again; the empty effect below then
  // takes off the tint.
  _awaitedLetters.erase(position);
  ShowRevealedLetters();
  if (const std::optional<int> character = CharacterOf(position); character && !_word->isFound) {
    _view.text->SetEffect(*character, {});
  }
  // The shine clears the effects of the whole text as it runs, so it waits until the last awaited
  // letter is down, and comes back only if coins are left.
  const bool stillHidden = !_word->isFound && _mask->HidesBehindCoins() && !_mask->GetHiddenPositions().empty();
  if (_awaitedLetters.empty() && stillHidden) _coinShineRoutine = StartRoutine(UntilReturned(), ShineCoins());
}

void WordDisplay::FitHintedIndicator() {
  const float width = _view.text->GetPreferredSize().x + HINTED_INDICATOR_MARGIN;
  _view.hintedIndicator->SetWidth(_properties.isVerticalLayout ? width : std::min(width, HINTED_INDICATOR_MAX_WIDTH));
}

int WordDisplay::FirstLetterIndex() const { return _word->isWeekendEventWord ? 1 : 0; }

std::optional<int> WordDisplay::CharacterOf(int position) const {
  const Text& text = *_view.text;
  for (int i = FirstLetterIndex(); i < std::ssize(text.GetCharacters()); ++i) {
    // Spaces are skipped without counting. In "ICE CREAM" position 3 is the second C, character 4;
    // behind a weekend marker it is character 5.
    if (text.GetCharacter(i).character != U' ' && position-- == 0) return i;
  }
  return std::nullopt;
}

std::vector<Vec2> WordDisplay::GetLetterCenters(const std::vector<int>& positions) const {
  const Text& text = *_view.text;
  std::vector<Vec2> centers;
  centers.reserve(positions.size());
  for (const int position : positions) {
    const std::optional<int> character = CharacterOf(position);
    // A position without a character falls back to the middle of the text, so the result has one
    // centre for each position, in the same order.
    centers.push_back(character ? text.GetNode().ToWorld(text.CapCenter(*character)) : text.GetNode().WorldCenter());
  }
  return centers;
}

std::vector<Vec2> WordDisplay::GetRevealedLetterCenters(const std::vector<int>& positions) const {
  const std::string shownNow = _view.text->GetText();
  // The text is swapped only for the measuring and put back before returning.
  _view.text->SetText(_mask->GetRevealedString());
  std::vector<Vec2> centers = GetLetterCenters(positions);
  _view.text->SetText(shownNow);
  return centers;
}

void WordDisplay::PlayKeyWordIntroWave() {
  if (!_word->isFound) WordDisplayPrefabKeyWordIntroWaveAnimation(*_view.text);
}

Routine WordDisplay::ShineCoins() {
  co_await Seconds(FIRST_SHINE_DELAY);
  // Runs until StopCoinShine or the item's return ends it. The eight seconds count from the start
  // of one shine to the start of the next.
  for (;;) {
    _coinShine = CoinShineStagger(*_view.text, FirstLetterIndex());
    co_await Seconds(SHINE_INTERVAL);
  }
}

void WordDisplay::StopCoinShine() {
  // The routine goes first, so that it cannot start another shine. Completing the running one
  // takes it to its end, where it leaves no effects behind.
  _coinShineRoutine.Stop();
  _coinShine.Complete();
}

}  // namespace loramel
