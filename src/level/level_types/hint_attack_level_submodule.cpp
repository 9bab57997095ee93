/*
 * Keeps the list of marked letters in step with the board and the save. A found word first takes
 * its own marks away, then a letter of an unfound word is drawn and handed to the board, and the
 * mark joins the list when the board calls back. OnLevelCreated has to run before the other entry
 * points, since they do nothing unless it has seen a hint-attack level.
 */
#include "level/level_types/hint_attack_level_submodule.h"

#include "core/modules/submodule_holder.h"
#include "core/random/random_picks.h"
#include "level/board/board_submodule.h"
#include "level/save/level_save_submodule.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

// A word's ends give more away than its middle.
constexpr float FIRST_LAST_WEIGHT = 20;
constexpr float MIDDLE_WEIGHT = 60;

}  // namespace

void HintAttackLevelSubmodule::OnLevelCreated(LevelType levelType, const Words& words) {
  _isHintAttackLevel = levelType == LevelType::HINT_ATTACK;
  _words = words;
  _hintedLetters.clear();
}

void HintAttackLevelSubmodule::HandleSaveData(const std::vector<HintAttackLetterSaveData>& marks) {
  if (!_isHintAttackLevel) return;
  auto& board = _submodules.GetSubmodule<BoardSubmodule>();
  for (const HintAttackLetterSaveData& saved : marks) {
    // The board is indexed by row and then column, while a saved coordinate holds the column in x
    // and the row in y. A letter in column 3, row 1 is saved as {3, 1} and looked up as (1, 3).
    const Handle<Letter> letter = board.GetBoard()(saved.letterCoordinate.y, saved.letterCoordinate.x);
    const HintMark mark = board.ApplyHintAttackHighlight(*letter, saved.highlightColorIndex, true);
    _hintedLetters.push_back({letter, mark.highlight, mark.colorIndex});
  }
}

void HintAttackLevelSubmodule::OnWordFound(const Word& word) {
  if (!_isHintAttackLevel) return;
  RemoveMarksOn(word);
  // The removal is saved now, even if no new target turns up; the new mark gets a save of its own
  // in the callback.
  Save();

  const Handle<Letter> target = PickTarget();
  if (!target) return;
  _submodules.GetSubmodule<BoardSubmodule>().PlayHintAttackWithAnimation(
      *target, word.letters.front()->WorldPosition(), word.letters.back()->WorldPosition(), word.highlightColorIndex,
      UntilReset().WhileAlive([this, target](const HintMark& mark) {
        _hintedLetters.push_back({target, mark.highlight, mark.colorIndex});
        Save();
      }));
}

void HintAttackLevelSubmodule::RemoveMarksOn(const Word& word) {
  const auto isOnWord = [&](const HintAttackLetterData& mark) {
    return std::ranges::count(word.letters, mark.letter) > 0;
  };
  // The highlights go first, because erasing the entries drops the handles that lead to them.
  for (const HintAttackLetterData& mark : _hintedLetters) {
    if (isOnWord(mark)) _submodules.GetSubmodule<BoardSubmodule>().RemoveHintAttackHighlight(mark.highlight);
  }
  std::erase_if(_hintedLetters, isOnWord);
}

// Returns null when no word is left to find, and also when the drawn word has all its letters
// hinted; no second word is tried then.
Handle<Letter> HintAttackLevelSubmodule::PickTarget() const {
  Words unfound = _words;
  // Only the copy shrinks. The word just found must already have isFound set here, or it could be
  // drawn as a target.
  std::erase_if(unfound, [](const auto& word) { return word->isFound; });
  if (unfound.empty()) return nullptr;

  const Letters& letters = GetRandomElement(unfound)->letters;
  Letters candidates;
  std::vector<float> weights;
  for (const Handle<Letter>& letter : letters) {
    // A letter that another word has found may still be aimed at; the board marks nothing there when the orb lands.
    if (letter->IsHinted()) continue;
    candidates.push_back(letter);
    // In an unhinted five-letter word the weights are 20, 60, 60, 60, 20, so each end has a chance
    // of 20 in 220 and each middle letter 60 in 220.
    weights.push_back(letter == letters.front() || letter == letters.back() ? FIRST_LAST_WEIGHT : MIDDLE_WEIGHT);
  }
  return candidates.empty() ? nullptr : candidates[GetWeightedRandomIndex(weights)];
}

void HintAttackLevelSubmodule::Save() const {
  std::vector<HintAttackLetterSaveData> marks;
  marks.reserve(_hintedLetters.size());
  for (const HintAttackLetterData& mark : _hintedLetters) {
    marks.push_back({mark.colorIndex, {mark.letter->col, mark.letter->row}});
  }
  // Hands over the complete list each time, so removed marks vanish from the save without being
  // named.
  _submodules.GetSubmodule<LevelSaveSubmodule>().OnHintAttackStateChanged(std::move(marks));
}

}  // namespace loramel
