/*
 * Stores a level's progress as a JSON record in the player prefs and judges whether a loaded
 * record can be used. BelongsTo compares its seed and words with the level, and FitsOn then tests
 * its words and cells against the board. Their separate answers let a caller tell another level's
 * record from a damaged one.
 */
#include "level/save/base_level_save_data.h"

#include <algorithm>

#include "core/prefs/player_prefs_serialized_data_handler.h"
#include "engine/base/unicode.h"
#include "wordsearch/levels/level.h"

namespace loramel {

LORAMEL_JSON_RECORD(SavedCell, x, y)
LORAMEL_JSON_RECORD(FoundWordSaveData, word, highlightColorIndex, startCoordinates, endCoordinates)
LORAMEL_JSON_RECORD(HintedLetterSaveData, word, highlightColorIndex, hintedLetterCoordinate)
LORAMEL_JSON_RECORD(HintAttackLetterSaveData, highlightColorIndex, letterCoordinate)
LORAMEL_JSON_RECORD(BaseLevelSaveData, words, seed, foundWordsBoardDataList, hintedLetterSaveDataList,
                    extraWordSaveDataList, disabledLetterIndexList, hintAttackLetterSaveDataList)

namespace {

using Slot = PlayerPrefsSerializedDataHandler<BaseLevelSaveData>;

// Modes other than DAILY share one slot, so saving in one of them replaces what another has
// stored.
Slot SlotOf(GameMode mode) {
  return Slot(mode == GameMode::DAILY ? PlayerPrefKeys::DAILY_MODULE_LEVELDATA_SAVE
                                      : PlayerPrefKeys::GAME_MODULE_LEVELDATA_SAVE);
}

// The board takes the row before the column, so y goes first.
bool IsOnBoard(SavedCell cell, const Level& level) { return level.boardData.Contains(cell.y, cell.x); }

int CountWords(const std::string& text, const Level& level) {
  return static_cast<int>(std::ranges::count_if(level.words, [&](const auto& word) { return word->word == text; }));
}

// A run from (1, 2) to (4, 5) spans 3 columns and 3 rows and passes; one to (4, 4) spans 3 and 2
// and fails.
bool IsStraightRun(SavedCell start, SavedCell end, const Level& level) {
  if (!IsOnBoard(start, level) || !IsOnBoard(end, level)) return false;
  const int columns = std::abs(end.x - start.x);
  const int rows = std::abs(end.y - start.y);
  return columns == 0 || rows == 0 || columns == rows;
}

// Without one of its letters a word could never be found.
bool IsFiller(SavedCell cell, const Level& level) {
  for (const auto& word : level.words) {
    Vec2Int at{word->startingColumn, word->startingRow};
    // Visits each cell of the word: four letters from column 2, row 1 in direction (1, 0) cover
    // columns 2 to 5.
    for (int i = CharacterCount(word->word); i > 0; --i, at += word->directionIndexVector) {
      if (at == Vec2Int(cell.x, cell.y)) return false;
    }
  }
  return IsOnBoard(cell, level);
}

}  // namespace

std::optional<BaseLevelSaveData> BaseLevelSaveData::Load(GameMode mode) { return SlotOf(mode).Load(); }
void BaseLevelSaveData::Delete(GameMode mode) { SlotOf(mode).Delete(); }
void BaseLevelSaveData::Save(GameMode mode) const { SlotOf(mode).Save(*this); }

bool BaseLevelSaveData::BelongsTo(const Level& level) const {
  // The size check also keeps std::equal from reading past the end of the saved words. Extra saved
  // words after the level's own do not matter.
  if (seed != level.seed || words.empty() || words.size() < level.words.size()) return false;
  return std::equal(level.words.begin(), level.words.end(), words.begin(),
                    [](const auto& word, const std::string& text) { return word->word == text; });
}

bool BaseLevelSaveData::FitsOn(const Level& level) const {
  // A word listed once but saved as found twice fails, as 2 exceeds 1. One that is not listed
  // fails too, as 1 exceeds 0.
  const auto foundFits = [&](const FoundWordSaveData& found) {
    return std::ranges::count(foundWordsBoardDataList, found.word, &FoundWordSaveData::word) <=
               CountWords(found.word, level) &&
           IsStraightRun(found.startCoordinates, found.endCoordinates, level);
  };
  const auto hintFits = [&](const HintedLetterSaveData& hint) {
    return CountWords(hint.word, level) > 0 && IsOnBoard(hint.hintedLetterCoordinate, level);
  };
  // Text that cannot be parsed gives no cell and so fails the whole record.
  const auto holeFits = [&](const std::string& text) {
    const auto cell = ParseDisabledLetter(text);
    return cell && IsFiller(*cell, level);
  };
  const auto markFits = [&](const HintAttackLetterSaveData& mark) { return IsOnBoard(mark.letterCoordinate, level); };
  return std::ranges::all_of(foundWordsBoardDataList, foundFits) &&
         std::ranges::all_of(hintedLetterSaveDataList, hintFits) &&
         std::ranges::all_of(disabledLetterIndexList, holeFits) &&
         std::ranges::all_of(hintAttackLetterSaveDataList, markFits);
}

}  // namespace loramel
