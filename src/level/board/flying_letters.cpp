#include "level/board/flying_letters.h"

#include "engine/base/unicode.h"
#include "engine/text/text.h"
#include "level/board/word_display_interface.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr int POOL_CAPACITY = 8;
constexpr float FOUND_WORD_SECONDS = 0.4f;
constexpr float FOUND_WORD_STAGGER = 0.02f;
constexpr float EXTRA_WORD_STAGGER = 0.12f;

// The world positions of the first and the last character that the word's item shows.
std::pair<Vec2, Vec2> LandingStrip(const Word& word) {
  Text& text = word.display->GetText();
  const std::string shownNow = text.GetText();
  text.SetText(word.display->GetWordFoundMeasureText());

  const auto characters = text.GetCharacters();
  const int spaces = static_cast<int>(std::ranges::count(characters, U' ', &TextCharacter::character));
  const int length = CharacterCount(word.oppositeWord.empty() ? word.word : word.oppositeWord);
  const int count = std::min(length + spaces + (word.isWeekendEventWord ? 1 : 0), static_cast<int>(characters.size()));
  const auto centerOf = [&](int index) {
    return count > 0 ? text.GetNode().ToWorld(text.CapCenter(index)) : text.GetNode().WorldCenter();
  };
  const std::pair strip{centerOf(0), centerOf(count - 1)};

  text.SetText(shownNow);
  return strip;
}

}  // namespace

FlyingLetters::FlyingLetters(Node& poolParent) : _pool(WordFoundLetter::TEMPLATE, {poolParent, POOL_CAPACITY, true}) {}

void FlyingLetters::AnimateWordFoundLetters(const Word& word) {
  if (!word.display) return;
  const auto [first, last] = LandingStrip(word);
  const float fontSize = word.display->GetText().GetFontSize();
  const float gaps = std::max<float>(word.letters.size() - 1, 1);
  for (size_t i = 0; i < word.letters.size(); ++i) {
    Fly(*word.letters[i], word.display->GetHolderRectTransform(), Lerp(first, last, i / gaps), fontSize,
        FOUND_WORD_SECONDS, FOUND_WORD_STAGGER * i);
  }
}

void FlyingLetters::AnimateExtraWordFoundLetters(const Letters& letters, Node& extraWordsButton) {
  // The letters of a long word leave closer together, so that the last one still has time to fly.
  const float stagger = std::min(EXTRA_WORD_STAGGER, EXTRA_WORD_SECONDS / letters.size());
  for (size_t i = 0; i < letters.size(); ++i) {
    Fly(*letters[i], *extraWordsButton.Parent(), extraWordsButton.WorldCenter(), letters[i]->GetFontSize(),
        EXTRA_WORD_SECONDS - stagger * i, stagger * i);
  }
}

void FlyingLetters::Fly(const Letter& source, Node& destination, Vec2 worldTarget, float finalFontSize, float duration,
                        float delay) {
  WordFoundLetter& letter = _pool.GetObject();
  letter.Initialize(source, destination);
  letter.Animate(destination.ToLocal(worldTarget), finalFontSize, duration, delay).OnComplete([this, &letter] {
    _pool.ReturnObject(letter);
  });
}

}  // namespace loramel
