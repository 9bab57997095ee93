/*
 * Keeps a list of the enabled letters that belong to no word and removes random ones from it. The
 * button takes a percentage of what is left, the wind a fixed portion of the starting total. Both
 * go through RemoveLetters, which shortens the list, so no letter is picked twice.
 */
#include "level/hints/second_hint_submodule.h"

#include "core/random/random_picks.h"
#include "core/remote/remote_config_manager.h"

namespace loramel {
namespace {

constexpr float WINDY_REMOVE_DELAY = 0.2f;

}  // namespace

SecondHintSubmodule::SecondHintSubmodule(SecondHintSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _purchase(ItemType::SECOND_HINT, _properties.purchase),
      _animations(*_properties.board, *_properties.wholeCanvas) {}

void SecondHintSubmodule::OnLettersCreated(const LetterBoard& board) {
  _removeableLetters.clear();
  for (const Handle<Letter>& letter : board) {
    if (!letter->hasWord && letter->isEnabled) _removeableLetters.push_back(letter);
  }
  _totalRemovableLetters = static_cast<int>(_removeableLetters.size());
}

void SecondHintSubmodule::OnLevelCreated(int wordCount) {
  _wordCount = wordCount;
  _windyTriggerCount = 0;
  _purchase.OnLevelCreated();
}

void SecondHintSubmodule::OnSaveDataLoaded(int foundWordCount) {
  std::erase_if(_removeableLetters, [](const Handle<Letter>& letter) { return !letter->isEnabled; });
  // Words found before the save count as turns already taken, so the next portion is the one that
  // would have followed.
  _windyTriggerCount = foundWordCount;
}

void SecondHintSubmodule::OnSecondHintButtonClicked() {
  if (!_purchase.TryPay(!_removeableLetters.empty())) return;
  const float percent = Remote(RC::second_hint_parameters)->Int("letterRemoveRatio");
  const float share = Clamp01(percent / 100);
  // Rounded up, so 25 percent of 10 letters removes 3, and any share above zero removes at least
  // one. The clamp keeps the count within the list, as RemoveLetters requires.
  Invoke(_properties.SecondHintUsed, RemoveLetters(CeilToInt(share * _removeableLetters.size()), 0));
}

void SecondHintSubmodule::RemoveLettersForWindyLevel() {
  const int turn = _windyTriggerCount++;
  // Turns count from 0, so with 5 words turn 4 is the last. A word count of 0 also leaves here,
  // before the division.
  if (turn >= _wordCount - 1) return;
  // The remainder goes to the first turns: 23 letters and 5 words give 5, 5, 5 and 4, and the last
  // 4 stay.
  const int portion = _totalRemovableLetters / _wordCount + (turn < _totalRemovableLetters % _wordCount ? 1 : 0);
  // The second hint may have taken letters that this portion counted on.
  const int count = std::min(portion, static_cast<int>(_removeableLetters.size()));
  if (count > 0) Invoke(_properties.WindyWordFound, RemoveLetters(count, WINDY_REMOVE_DELAY));
}

Letters SecondHintSubmodule::RemoveLetters(int count, float delay) {
  ShuffleInPlace(_removeableLetters);
  const auto first = _removeableLetters.begin();
  Letters removed(first, first + count);
  _removeableLetters.erase(first, first + count);
  // The delay holds back only the animation; the letters are disabled at once.
  for (const Handle<Letter>& letter : removed) letter->SetDisabled(true);
  _animations.AnimateLetters(removed, delay);
  return removed;
}

}  // namespace loramel
