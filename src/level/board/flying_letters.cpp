#include "level/board/flying_letters.h"

#include "engine/base/unicode.h"
#include "engine/text/text.h"
#include "level/board/word_display_interface.h"
#include "platform/ab_switches.h"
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

// The characters of the item that spell the swiped letters one for one, when it shows them as they are and will keep
// them so while they land: not hidden, not turned into an opposite, and without a marker that goes when it is found.
std::vector<int> LetterGlyphs(const Word& word) {
  if (word.isWeekendEventWord || !word.oppositeWord.empty()) return {};
  const Text& text = word.display->GetText();
  if (text.GetText() != word.display->GetWordFoundMeasureText()) return {};
  std::vector<int> glyphs;
  const auto characters = text.GetCharacters();
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (characters[i].character != U' ') glyphs.push_back(i);
  }
  const bool spellsLetters = glyphs.size() == word.letters.size() &&
                             std::ranges::equal(
                                 glyphs, word.letters, {}, [&](int glyph) { return characters[glyph].character; },
                                 [](const Handle<Letter>& letter) { return letter->letter; });
  return spellsLetters ? glyphs : std::vector<int>{};
}

// The list's words stand side by side on lines above the board, and one below the other beside it.
WordFoundLetter::Approach ApproachToTheList() {
  return BoardOrientationABManager::IsVerticalLayout() ? WordFoundLetter::Approach::HORIZONTAL_FIRST
                                                       : WordFoundLetter::Approach::VERTICAL_FIRST;
}

// An opposite word gives way to the found word's letters, which would stand over it, and shows again, to be struck,
// once they have landed: the answer is called on the last landing.
Action GiveWayTo(Text& text) {
  const int count = std::ssize(text.GetCharacters());
  for (int i = 0; i < count; ++i) text.SetEffect(i, {.tint = Color::CLEAR});
  return [item = Handle<Text>(text), count] {
    for (int i = 0; item && i < count; ++i) item->SetEffect(i, {});
  };
}

// A character's size in the word's text, in world units.
Vec2 LandingSize(const Text& text) {
  const float size = text.GetFontSize();
  return text.GetNode().WorldTransform().Bounds(Rect{{0, 0}, {size, size}}).Size();
}

}  // namespace

FlyingLetters::FlyingLetters(Node& poolParent) : _pool(WordFoundLetter::TEMPLATE, {poolParent, POOL_CAPACITY, true}) {}

float FlyingLetters::LandingSeconds(int letterCount) {
  return FOUND_WORD_SECONDS + FOUND_WORD_STAGGER * std::max(letterCount - 1, 0);
}

void FlyingLetters::AnimateWordFoundLetters(const Word& word) {
  if (!word.display) return;
  word.display->ShowForLanding();
  Text& text = word.display->GetText();
  if (const std::vector<int> glyphs = LetterGlyphs(word); !glyphs.empty()) return LandOnGlyphs(word, text, glyphs);

  const auto [first, last] = LandingStrip(word);
  const float fontSize = text.GetFontSize();
  const float gaps = std::max<float>(word.letters.size() - 1, 1);
  for (size_t i = 0; i < word.letters.size(); ++i) {
    const bool isLast = i + 1 == word.letters.size();
    FlyInto(word, *word.letters[i], word.display->GetHolderRectTransform(), Lerp(first, last, i / gaps), fontSize,
            FOUND_WORD_STAGGER * i, isLast && !word.oppositeWord.empty() ? GiveWayTo(text) : Action{});
  }
}

// Each letter takes the place of its own character, which stays hidden until it is there, so that the word is written
// once. They fly inside the text, and so land true when the text is punched as the first of them arrives.
void FlyingLetters::LandOnGlyphs(const Word& word, Text& text, const std::vector<int>& glyphs) {
  const Handle<Text> item = text;
  for (size_t i = 0; i < word.letters.size(); ++i) {
    const int glyph = glyphs[i];
    text.SetEffect(glyph, {.tint = Color::CLEAR});
    const Vec2 place = text.GetNode().ToWorld(text.CapCenter(glyph));
    FlyInto(word, *word.letters[i], text.GetNode(), place, text.GetFontSize(), FOUND_WORD_STAGGER * i, [item, glyph] {
      if (item) item->SetEffect(glyph, {});
    });
  }
}

void FlyingLetters::AnimateExtraWordFoundLetters(const Letters& letters, Node& extraWordsButton) {
  // The letters of a long word leave closer together, so that the last one still has time to fly.
  const float stagger = std::min(EXTRA_WORD_STAGGER, EXTRA_WORD_SECONDS / letters.size());
  for (size_t i = 0; i < letters.size(); ++i) {
    Fly(*letters[i], *extraWordsButton.Parent(), extraWordsButton.WorldCenter(), letters[i]->GetFontSize(),
        EXTRA_WORD_SECONDS - stagger * i, stagger * i, WordFoundLetter::Approach::STRAIGHT);
  }
}

void FlyingLetters::FlyInto(const Word& word, const Letter& source, Node& destination, Vec2 worldTarget,
                            float finalFontSize, float delay, Action onLanded) {
  const std::optional<ListEntry> entry = EntryInto(word.display->GetNode(), destination, source.WorldPosition(),
                                                   worldTarget, LandingSize(word.display->GetText()));
  if (!entry) {
    return Fly(source, destination, worldTarget, finalFontSize, FOUND_WORD_SECONDS, delay, ApproachToTheList(),
               std::move(onLanded));
  }
  WordFoundLetter& letter = _pool.GetObject();
  letter.Initialize(source, destination);
  letter.Animate(destination.ToLocal(worldTarget), finalFontSize, FOUND_WORD_SECONDS, delay, *entry)
      .OnComplete([this, &letter, onLanded = std::move(onLanded)] {
        Invoke(onLanded);
        _pool.ReturnObject(letter);
      });
}

void FlyingLetters::Fly(const Letter& source, Node& destination, Vec2 worldTarget, float finalFontSize, float duration,
                        float delay, WordFoundLetter::Approach approach, Action onLanded) {
  WordFoundLetter& letter = _pool.GetObject();
  letter.Initialize(source, destination);
  letter.Animate(destination.ToLocal(worldTarget), finalFontSize, duration, delay, approach)
      .OnComplete([this, &letter, onLanded = std::move(onLanded)] {
        Invoke(onLanded);
        _pool.ReturnObject(letter);
      });
}

}  // namespace loramel
