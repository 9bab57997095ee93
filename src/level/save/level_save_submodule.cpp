/*
 * Keeps the running level's record in memory and writes the whole of it after each change.
 * OnLevelCreated must come first: it picks the slot and either takes up the stored record or
 * starts a blank one. OnLevelEnd deletes the record and stops further writes.
 */
#include "level/save/level_save_submodule.h"

#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

SavedCell CellOf(const Letter& letter) { return {letter.col, letter.row}; }

// Another level's save is dropped silently, while one that names this level but does not fit its
// board is reported as well.
std::optional<BaseLevelSaveData> LoadSaveOf(const Level& level, GameMode mode) {
  auto saved = BaseLevelSaveData::Load(mode);
  if (!saved || !saved->BelongsTo(level)) return std::nullopt;
  if (saved->FitsOn(level)) return saved;
  ReportRecovered("Level save", "The saved level does not fit its board.");
  return std::nullopt;
}

}  // namespace

void LevelSaveSubmodule::OnLevelCreated(const Level& level, GameMode mode) {
  _mode = mode;
  _isLevelRunning = true;
  Invoke(_properties.SetLevelTypeAction, level.levelType);
  if (const auto saved = LoadSaveOf(level, mode)) {
    // Kept before the callback, so that a change reported from within it adds to the restored
    // record.
    _saveData = *saved;
    return _properties.SaveDataExists(*saved);
  }
  BaseLevelSaveData::Delete(mode);
  // BelongsTo needs the seed and words to recognize this record later. Nothing is stored until the
  // first change.
  _saveData = {.seed = level.seed};
  for (const auto& word : level.words) _saveData.words.push_back(word->word);
  _properties.SaveDataDoesNotExist();
}

void LevelSaveSubmodule::OnLevelEnd() {
  _isLevelRunning = false;
  BaseLevelSaveData::Delete(_mode);
}

// The word must already have its letters, as the first and last give the ends of the run.
void LevelSaveSubmodule::OnWordFound(const Word& word) {
  _saveData.foundWordsBoardDataList.push_back(
      {word.word, word.highlightColorIndex, CellOf(*word.letters.front()), CellOf(*word.letters.back())});
  std::erase_if(_saveData.hintedLetterSaveDataList, [&](const auto& hint) { return hint.word == word.word; });
  SaveLevelSaveData();
}

void LevelSaveSubmodule::OnExtraWordFound(const std::string& word) {
  _saveData.extraWordSaveDataList.push_back(word);
  SaveLevelSaveData();
}

void LevelSaveSubmodule::OnWordHinted(const Word& word) {
  _saveData.hintedLetterSaveDataList.push_back(
      {word.word, word.highlightColorIndex, {word.startingColumn, word.startingRow}});
  SaveLevelSaveData();
}

void LevelSaveSubmodule::OnSecondHintUsed(const Letters& removed) {
  // Stored as text that FitsOn reads back with ParseDisabledLetter.
  for (const auto& letter : removed) _saveData.disabledLetterIndexList.push_back(FormatDisabledLetter(CellOf(*letter)));
  SaveLevelSaveData();
}

void LevelSaveSubmodule::OnHintAttackStateChanged(std::vector<HintAttackLetterSaveData> marks) {
  _saveData.hintAttackLetterSaveDataList = std::move(marks);
  SaveLevelSaveData();
}

void LevelSaveSubmodule::SaveLevelSaveData() const {
  if (_isLevelRunning) _saveData.Save(_mode);
}

}  // namespace loramel
