/*
 * Turns broken rules of themes, levels and daily sayings into sentences, gathered in a vector so
 * that one run can name several. The line checks judge words and themes without making a board,
 * while the board checks make the boards anew from the committed seeds and compare them with the
 * planned shape. Checking a level's line also records it: `OfLine` goes through `OfRepeats` to
 * `OfOtherNumbers`, which fill the maps that later lines are compared with. So one object has to
 * see a language's levels once each, in rising order. The other checks are const and remember
 * nothing.
 */
#include "content/levels/level_faults.h"

#include <algorithm>

#include "content/levels/level_rules.h"
#include "content/levels/loop_order.h"
#include "content/levels/word_rules.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dawg_dictionary.h"

namespace loramel {

namespace {

constexpr int MIN_SAYING_WORDS = 3;
constexpr int MAX_SAYING_WORDS = 5;
constexpr size_t LONG_SAYING_WORD = 5;

// Fills the place of a level's name in the sentences about seeds and shapes, as the parts of a
// saying have no number of their own.
constexpr std::string_view DAILY_PART = "a daily part";

std::string LevelName(int number) { return fmt::format("level {}", number); }
std::string SquareName(const LevelSource& level) {
  return fmt::format("the vertical layout of level {}", level.number);
}

// Takes `more` by value, so that its strings can be moved out without touching a list that the
// caller still holds.
void Append(std::vector<std::string>& faults, std::vector<std::string> more) {
  std::ranges::move(more, std::back_inserter(faults));
}

// Only a mixture is a fault: of three words with two opposites, any lacks one but not all do. With
// no words at all, `any_of` is false and nothing is reported.
std::optional<std::string> OppositesFault(const std::vector<SourceWord>& words) {
  const auto lacksOpposite = [](const SourceWord& word) { return word.opposite.empty(); };
  if (std::ranges::any_of(words, lacksOpposite) && !std::ranges::all_of(words, lacksOpposite))
    return "Either every word has an opposite, or none has.";
  return std::nullopt;
}

// A part's board is one puzzle: a handful of words, with at least one long one to give it its width.
std::vector<std::string> HiddenWordFaults(const SayingSource::Part& part) {
  std::vector<std::string> faults;
  const auto count = std::ssize(part.words);
  if (count < MIN_SAYING_WORDS || count > MAX_SAYING_WORDS) {
    faults.push_back(fmt::format("\"{}\" should hide {} to {} words, not {}.", part.text, MIN_SAYING_WORDS,
                                 MAX_SAYING_WORDS, count));
  }
  // Letters are counted after decoding, as accented ones take several bytes in UTF-8: ÉTÉ has 5
  // bytes but 3 letters, and by its bytes it would pass for a long word.
  const auto isLong = [](const std::string& word) { return DecodeUtf8(word).size() >= LONG_SAYING_WORD; };
  if (std::ranges::none_of(part.words, isLong))
    faults.push_back(fmt::format("\"{}\" hides no word of {} letters or more.", part.text, LONG_SAYING_WORD));
  return faults;
}

std::string TooManyFault(int number) {
  return fmt::format(
      "Level {} is past the {} levels that a language has, as many as the journey's sections in "
      "sections/sections.yaml hold, and would be played as a legendary one. docs/levels.md says what "
      "adding a level takes.",
      number, LEVEL_COUNT);
}

std::string NoSeedFault(std::string_view wantedBy, const BoardShape& shape, int tries) {
  return fmt::format("None of {} seeds gives {} a board of {}. Try other words.", tries, wantedBy, shape.Describe());
}

}  // namespace

std::vector<std::string> LevelFaults::OfTheme(const ThemeSource& theme) const {
  std::vector<std::string> faults;
  // A theme's words may hold each other, as the composer never puts two such on one board.
  for (const SourceWord& word : theme.words) {
    Append(faults, OfWords({word.text}));
    if (!word.opposite.empty()) Append(faults, OfWords({word.opposite}));
  }
  if (const auto fault = OppositesFault(theme.words)) faults.push_back(*fault);
  return faults;
}

std::vector<std::string> LevelFaults::OfLine(const LevelSource& level) {
  // Nothing else is worth mending on a line that has no place.
  if (level.number > LEVEL_COUNT) return {TooManyFault(level.number)};
  // Words and opposites go in as two lists, so that neither is held against the other in this
  // check.
  std::vector<std::string> faults = OfWords(level.Texts());
  Append(faults, OfWords(level.Opposites()));
  // A longer one would widen the board past the columns that the level wants.
  const int maxLength = DifficultyOf(level.number).maxWordLength;
  for (const std::string& word : level.Texts()) {
    const int length = CharacterCount(word);
    // A word past the dictionary's own maximum gets no sentence here, whatever the level takes.
    // This one is for words that only this level finds too long.
    if (length > maxLength && length <= DawgDictionary::MAX_WORD_LENGTH) {
      faults.push_back(fmt::format("{} has {} letters, and level {} takes words of {} at most.", word, length,
                                   level.number, maxLength));
    }
  }
  if (const auto fault = OppositesFault(level.words)) faults.push_back(*fault);
  // Any type but NORMAL counts as hidden. A level whose type is left empty never equals KEY_WORD,
  // so it is not asked for one.
  const auto isHidden = [](const SourceWord& word) { return word.type != WordType::NORMAL; };
  if (level.type == LevelType::KEY_WORD && std::ranges::none_of(level.words, isHidden))
    faults.emplace_back("A key-word level needs a hidden word.");

  // Runs even when the line has faults already, as it also records the level. Were it skipped,
  // later levels that repeat this one's words or theme would go unnoticed.
  Append(faults, OfRepeats(level));
  return faults;
}

// What this level has of the levels before it. A later line is told of what it shares with an earlier one, so that
// each such line is named in a single run.
std::vector<std::string> LevelFaults::OfRepeats(const LevelSource& level) {
  std::vector<std::string> faults;
  const std::vector<std::string> texts = level.Texts();
  // The key is a set, so the same words in another order still count as the same level. Opposites
  // are no part of it. `try_emplace` leaves an earlier entry alone, so a third level with these
  // words is told of the first one, not of the second.
  const auto [twin, isNew] = _levelOfWords.try_emplace({texts.begin(), texts.end()}, level.number);
  if (!isNew) faults.push_back(fmt::format("Level {} has the same words.", twin->second));
  // A theme not seen before gives 0 here, which no level has as its number. The new number is
  // stored even when the theme came back too soon, so the next level is measured from the latest
  // use. With a rest of 20, a theme of level 10 is refused up to level 30 and may return at level
  // 31.
  const int last = std::exchange(_lastLevelOfTheme[level.theme], level.number);
  if (last > 0 && level.number - last <= THEME_REST) {
    faults.push_back(fmt::format("Level {} has the same theme, and a theme rests for {} levels.", last, THEME_REST));
  }
  for (const auto& [other, apart] : LoopNeighboursOf(level.number, LOOP_THEME_REST)) {
    const auto found = _themeOfLevel.find(other);
    // Neighbours not read yet are passed over, as are those with a higher number. A pair that
    // clashes is thus told once, on the later of its two lines, when both themes are known.
    if (found == _themeOfLevel.end() || found->second != level.theme || other > level.number) continue;
    faults.push_back(fmt::format(
        "Level {} has the same theme, and past the last level the two are played {} apart, where a theme rests for "
        "{} levels.",
        other, apart, LOOP_THEME_REST));
  }
  _themeOfLevel[level.number] = level.theme;

  // A clue counts as much as a word on the board: one that was an opposite in an earlier level is
  // not new either.
  std::vector<std::string> words = texts;
  Append(words, level.Opposites());
  for (const std::string& word : words) {
    // Words of the levels before 151 are recorded too, though they may repeat among themselves. A
    // word of levels 40 and 90 that comes again in level 151 is reported there, with level 40
    // named. The comparison of numbers keeps a word that stands twice in the same level from
    // counting as a repeat of an earlier one.
    const auto [first, isFirst] = _firstLevelOfWord.try_emplace(word, level.number);
    if (!isFirst && level.number >= FIRST_LEVEL_OF_NEW_WORDS && first->second < level.number) {
      faults.push_back(fmt::format("Level {} had {} already, and from level {} on every level's words are new.",
                                   first->second, word, FIRST_LEVEL_OF_NEW_WORDS));
    }
  }
  Append(faults, OfOtherNumbers(level.number, words));
  return faults;
}

// What a later level has of an earlier one in the other number, as BOLINHOS after BOLINHO, or the other way round.
std::vector<std::string> LevelFaults::OfOtherNumbers(int levelNumber, const std::vector<std::string>& words) {
  std::vector<std::string> faults;
  // Takes the map along with the iterator, as it has to compare with the end of the map that was
  // searched. Uses within the same level do not count, so a level may itself hold both numbers of
  // a word.
  const auto isEarlier = [&](const auto& found, const auto& uses) {
    return levelNumber >= FIRST_LEVEL_OF_NEW_WORDS && found != uses.end() && found->second.level < levelNumber;
  };
  for (const std::string& word : words) {
    const std::string key = _numberForms.Key(word);
    const std::vector<std::string> plurals = _numberForms.PluralsOf(key);
    if (const auto singular = _firstUseOfPlural.find(key); isEarlier(singular, _firstUseOfPlural)) {
      faults.push_back(
          fmt::format("Level {} had {}, of which {} is the plural, and from level {} on every level's "
                      "words are new, in either number.",
                      singular->second.level, singular->second.word, word, FIRST_LEVEL_OF_NEW_WORDS));
    }
    // The rules may give a word several plurals, and each that an earlier level had gets its own
    // sentence.
    for (const std::string& plural : plurals) {
      if (const auto found = _firstUseOfKey.find(plural); isEarlier(found, _firstUseOfKey)) {
        faults.push_back(
            fmt::format("Level {} had {}, the plural of {}, and from level {} on every level's words "
                        "are new, in either number.",
                        found->second.level, found->second.word, word, FIRST_LEVEL_OF_NEW_WORDS));
      }
    }
  }
  // Recorded for every level that gets here, also those below 151, which the check above lets
  // through. The first use stays, so the sentences name the earliest level.
  for (const std::string& word : words) {
    const std::string key = _numberForms.Key(word);
    _firstUseOfKey.try_emplace(key, levelNumber, word);
    for (const std::string& plural : _numberForms.PluralsOf(key))
      _firstUseOfPlural.try_emplace(plural, levelNumber, word);
  }
  return faults;
}

// Unlike the check of a level's line, this remembers nothing, so words that come back in another
// saying are not reported.
std::vector<std::string> LevelFaults::OfLine(const SayingSource& saying) const {
  std::vector<std::string> faults;
  for (const SayingSource::Part& part : saying.parts) {
    Append(faults, OfWords(part.words));
    Append(faults, HiddenWordFaults(part));
  }
  return faults;
}

std::vector<std::string> LevelFaults::OfBoards(const LevelSource& level) const {
  // `squareSeed` is empty where there is no vertical layout, and an empty optional does not equal
  // NO_SEED, so such a level is not held up here. One open seed is enough to leave both boards
  // unmade.
  if (level.seed == NO_SEED || level.squareSeed == NO_SEED) return {std::string(MISSING_SEED_FAULT)};
  std::vector<std::string> faults;
  // Each board has its own try, so that a seed that fails for the first does not keep the square
  // one from being checked.
  try {
    const CreatedLevel board = GenerateCommitted(DEFAULT_STRATEGY, level.Texts(), level.seed);
    Append(faults, OfBoard(level.number, level.Opposites(), level.seed, board));
  } catch (const Error& error) {
    faults.emplace_back(error.what());
  }
  if (!level.squareSeed) return faults;
  try {
    // From here on `square` stands in for the level: the board, the word types and the shape must
    // all come from the same list of words. Stray clues are not looked for, as this layout lays
    // opposites on the board as words.
    const LevelSource square = WithoutOpposites(level);
    const CreatedLevel board = GenerateCommitted(SQUARE_BOARD_STRATEGY, square.Texts(), *level.squareSeed);
    // Only the words' places are shipped. The game fills the board anew, from the level's index.
    const auto rude = _rudeWords.FindOnBoard(ToSquareLevel(square, board).CreateBoard(level.number - 1));
    if (rude) faults.push_back(fmt::format("The square board spells {}. Have another seed picked.", *rude));
    if (const auto fault = ShapeFault(SquareShapeOf(square), SquareName(level), *level.squareSeed, board))
      faults.push_back(*fault);
  } catch (const Error& error) {
    faults.emplace_back(error.what());
  }
  return faults;
}

std::vector<std::string> LevelFaults::OfBoards(const SayingSource& saying) const {
  const auto isMissing = [](const SayingSource::Part& part) { return part.seed == NO_SEED; };
  // One open part leaves the whole saying unchecked, with a single sentence for both parts.
  if (std::ranges::any_of(saying.parts, isMissing)) return {std::string(MISSING_SEED_FAULT)};
  std::vector<std::string> faults;
  for (size_t i = 0; i < saying.parts.size(); ++i) {
    const SayingSource::Part& part = saying.parts[i];
    try {
      for (const std::string& fault :
           OfDailyBoard(part.seed, GenerateCommitted(DAILY_STRATEGY, part.words, part.seed))) {
        faults.push_back(fmt::format("Part {}: {}", i + 1, fault));
      }
    } catch (const Error& error) {
      faults.emplace_back(error.what());
    }
  }
  return faults;
}

// Makes nothing itself: the seed only names the board in the sentence about its shape, so it has
// to be the one that the board came from. The three checks do not depend on each other, and a
// board can fail them all.
std::vector<std::string> LevelFaults::OfBoard(int levelNumber, std::span<const std::string> clues, int seed,
                                              const CreatedLevel& board) const {
  std::vector<std::string> faults;
  if (const auto rude = _rudeWords.FindOnBoard(board))
    faults.push_back(fmt::format("The board spells {}. Have another seed picked.", *rude));
  // A clue that lay on the board would solve its own riddle.
  if (const auto clue = FindStrayWord(board, clues))
    faults.push_back(fmt::format("The board spells the clue {}. Have another seed picked.", *clue));
  if (const auto fault = ShapeFault(DifficultyOf(levelNumber).shape, LevelName(levelNumber), seed, board))
    faults.push_back(*fault);
  return faults;
}

std::vector<std::string> LevelFaults::OfDailyBoard(int seed, const CreatedLevel& board) const {
  std::vector<std::string> faults;
  if (const auto rude = _rudeWords.FindOnBoard(board))
    faults.push_back(fmt::format("The board spells {}. Have another seed picked.", *rude));
  if (const auto fault = ShapeFault(DAILY_SHAPE, DAILY_PART, seed, board)) faults.push_back(*fault);
  return faults;
}

std::vector<std::string> LevelFaults::OfWords(const std::vector<std::string>& words) const {
  return WordFaults(words, _dictionary);
}

// Tells from the seeds which board the picker was stuck on. With both open it is the usual board.
// With seed 7 and an open square seed it is the vertical layout, so the level must still have an
// open seed when it comes here.
std::string NoSeedFault(const LevelSource& level, int tries) {
  if (level.seed == NO_SEED) return NoSeedFault(LevelName(level.number), DifficultyOf(level.number).shape, tries);
  return NoSeedFault(SquareName(level), SquareShapeOf(WithoutOpposites(level)), tries);
}

std::string NoSeedFault(const SayingSource&, int tries) { return NoSeedFault(DAILY_PART, DAILY_SHAPE, tries); }

std::optional<std::string> ShapeFault(const BoardShape& wanted, std::string_view wantedBy, int seed,
                                      const CreatedLevel& made) {
  if (wanted.Fits(made)) return std::nullopt;
  return fmt::format("Seed {} makes a board of {}, and {} wants {}. Write \"?\" for it to have one picked that fits.",
                     seed, wanted.DescribeMade(made), wantedBy, wanted.Describe());
}

}  // namespace loramel
