/*
 * Plans a level from the record of the levels before it. Follow builds that record: how often and
 * how lately themes and words were played, and which sets of words came up. ComposeNext only reads
 * it, trying the rested themes from the least played on, choosing words for each attempt and
 * leaving the seeds to the picker. A composed level therefore counts only once it is passed to
 * Follow, which must happen before the next one is composed.
 */
#include "content/levels/level_composer.h"

#include <algorithm>

#include "content/levels/level_curve.h"
#include "content/levels/level_rules.h"
#include "content/levels/loop_order.h"
#include "core/random/shuffles.h"
#include "engine/base/unicode.h"

namespace loramel {

namespace {

constexpr int ATTEMPTS_PER_THEME = 6;
// Words that need more than this are better exchanged for others.
constexpr int SEEDS_PER_ATTEMPT = 6000;
// A word that several themes share is avoided for so many levels.
constexpr int WORD_REST = 12;
constexpr int FIRST_LEVEL_WITHOUT_FIRST_LETTERS = 100;

std::set<std::string> WordSet(const LevelSource& level) {
  const std::vector<std::string> texts = level.Texts();
  return {texts.begin(), texts.end()};
}

bool Clash(const SourceWord& a, const SourceWord& b) {
  if (Overlap(a.text, b.text)) return true;
  return !a.opposite.empty() &&
         (Overlap(a.opposite, b.text) || Overlap(a.text, b.opposite) || Overlap(a.opposite, b.opposite));
}

// The words at the front are the most typical of their theme, and so the fairest to hide.
WordType TypeOfWord(int level, size_t index) {
  // `index` is the word's place among those chosen for the level, not its place in the theme. On a
  // hard level words 0 and 1 show only their first letter, and from level 100 on word 2 is hidden
  // whole.
  switch (PlannedTypeOf(level)) {
    case LevelType::BONUS: return WordType::ALL_HIDDEN;
    case LevelType::WORDLE: return index % 2 == 0 ? WordType::ALL_HIDDEN : WordType::HIDDEN_EXCEPT_FIRST_LETTER;
    case LevelType::KEY_WORD: return index == 0 ? WordType::ALL_HIDDEN : WordType::NORMAL;
    case LevelType::HARD:
      if (index < 2) return WordType::HIDDEN_EXCEPT_FIRST_LETTER;
      return index == 2 && level >= FIRST_LEVEL_WITHOUT_FIRST_LETTERS ? WordType::ALL_HIDDEN : WordType::NORMAL;
    default: return WordType::NORMAL;
  }
}

}  // namespace

// The level is numbered by counting calls, and `level.number` is not read, so the levels must come
// in order, each once. Both sides of a pair are counted, so that either side tells how often the
// pair was played.
void LevelComposer::Follow(const LevelSource& level) {
  ThemeHistory& history = _history[level.theme];
  ++history.useCount;
  history.lastLevel = ++_levelCount;
  for (const SourceWord& word : level.words) {
    ++history.wordUseCounts[word.text];
    if (!word.opposite.empty()) ++history.wordUseCounts[word.opposite];
    _lastLevelOfWord[word.text] = _levelCount;
    NoteUse(word.text);
    if (!word.opposite.empty()) {
      _lastLevelOfWord[word.opposite] = _levelCount;
      NoteUse(word.opposite);
    }
  }
  _themeOfLevel[_levelCount] = level.theme;
  _wordSets.insert(WordSet(level));
}

std::optional<LevelSource> LevelComposer::ComposeNext() const {
  const LevelType type = PlannedTypeOf(NextNumber());
  for (const ThemeSource* theme : RestedThemes(type == LevelType::OPPOSITE)) {
    for (int attempt = 0; attempt < ATTEMPTS_PER_THEME; ++attempt) {
      LevelSource level{.number = NextNumber(),
                        .squareSeed = _hasSquareLevels ? std::optional(NO_SEED) : std::nullopt,
                        .type = ParseLevelType(LevelTypeCode(type)),
                        .theme = theme->title,
                        .words = ChooseWords(*theme, attempt)};
      // ChooseWords may return too few words when the theme runs short. Sets are compared without
      // regard to order, so the same words in another order count as a repeat.
      if (std::ssize(level.words) < DifficultyOf(level.number).wordCount || _wordSets.contains(WordSet(level)))
        continue;
      if (_picker.PickSeeds(level, SEEDS_PER_ATTEMPT)) return level;
    }
  }
  return std::nullopt;
}

LevelComposer::ThemeHistory LevelComposer::HistoryOf(const ThemeSource& theme) const {
  const auto found = _history.find(theme.title);
  return found == _history.end() ? ThemeHistory() : found->second;
}

std::vector<const ThemeSource*> LevelComposer::RestedThemes(bool ofOpposites) const {
  const std::set<std::string> nearInTheLoop = ThemesNearInTheLoop();
  // Sorted by use count, then by last level, so themes never played come first with the key (0,
  // 0). A multimap keeps equal keys in the order of insertion, which lets the earlier theme in the
  // file win.
  std::multimap<std::pair<int, int>, const ThemeSource*> byUse;
  for (const ThemeSource& theme : _themes) {
    const ThemeHistory history = HistoryOf(theme);
    // An unplayed theme has a last level of 0, which the subtraction alone would take for a recent
    // use until the level number passes THEME_REST.
    const bool isRested = (history.useCount == 0 || NextNumber() - history.lastLevel > THEME_REST) &&
                          !nearInTheLoop.contains(theme.title);
    // The first word alone decides whether a theme is one of opposites, so a theme needs at least
    // one word.
    if (isRested && theme.words.front().opposite.empty() != ofOpposites) {
      byUse.emplace(std::pair(history.useCount, history.lastLevel), &theme);
    }
  }
  std::vector<const ThemeSource*> themes;
  for (const auto& [use, theme] : byUse) themes.push_back(theme);
  return themes;
}

std::set<std::string> LevelComposer::ThemesNearInTheLoop() const {
  std::set<std::string> themes;
  for (const auto& [other, apart] : LoopNeighboursOf(NextNumber(), LOOP_THEME_REST)) {
    // A neighbour that has not been followed yet has no theme on record and rules nothing out.
    if (const auto found = _themeOfLevel.find(other); found != _themeOfLevel.end()) themes.insert(found->second);
  }
  return themes;
}

bool LevelComposer::IsUsed(const SourceWord& word) const {
  return IsUsedInEitherNumber(word.text) || (!word.opposite.empty() && IsUsedInEitherNumber(word.opposite));
}

bool LevelComposer::IsUsedInEitherNumber(const std::string& text) const {
  const std::string key = _numberForms.Key(text);
  // Three cases count as used: the word itself was played, it is a plural of a played word, or,
  // below, one of its own plurals was played. NoteUse stores the plurals of played words, so the
  // second case needs no way back from plural to singular.
  if (_usedKeys.contains(key) || _usedPlurals.contains(key)) return true;
  return std::ranges::any_of(_numberForms.PluralsOf(key),
                             [&](const std::string& plural) { return _usedKeys.contains(plural); });
}

void LevelComposer::NoteUse(const std::string& text) {
  const std::string key = _numberForms.Key(text);
  _usedKeys.insert(key);
  for (std::string& plural : _numberForms.PluralsOf(key)) _usedPlurals.insert(std::move(plural));
}

std::vector<SourceWord> LevelComposer::ChooseWords(const ThemeSource& theme, int attempt) const {
  // A copy, because the lookups with [] below insert a zero for a word not yet counted, which this
  // const method could not do in `_history`.
  ThemeHistory history = HistoryOf(theme);
  // The sort below is stable, so shuffling changes only the order among words that rank equal. The
  // first attempt keeps the file's order, and with it the theme's plainest words in front.
  std::vector<SourceWord> pool = attempt == 0 ? theme.words : ShuffleAndCreateNew(theme.words, NextNumber() + attempt);
  std::ranges::stable_sort(pool, {}, [&](const SourceWord& word) {
    const auto last = _lastLevelOfWord.find(word.text);
    // Recent in any theme, while the count beside it is this theme's own. A word last seen in
    // level 8 is still recent for level 20 and is free again for level 21. Recent words are put
    // last rather than left out, so a small theme can still fill its level.
    const bool isRecent = last != _lastLevelOfWord.end() && NextNumber() - last->second <= WORD_REST;
    return std::pair(isRecent, history.wordUseCounts[word.text]);
  });

  const Difficulty difficulty = DifficultyOf(NextNumber());
  const bool takesNewWords = NextNumber() >= FIRST_LEVEL_OF_NEW_WORDS;
  std::vector<SourceWord> words;
  for (SourceWord& word : pool) {
    if (takesNewWords && IsUsed(word)) continue;
    // A pair that comes again is asked the other way round.
    if (!word.opposite.empty() && history.wordUseCounts[word.text] % 2 == 1) std::swap(word.text, word.opposite);
    // Measured after the swap, because the limit holds for the side that is now `text`.
    if (std::ssize(words) == difficulty.wordCount || CharacterCount(word.text) > difficulty.maxWordLength) continue;
    if (std::ranges::any_of(words, [&](const SourceWord& chosen) { return Clash(chosen, word); })) continue;
    word.type = TypeOfWord(NextNumber(), words.size());
    words.push_back(word);
  }
  return words;
}

}  // namespace loramel
