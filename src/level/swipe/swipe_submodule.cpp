/*
 * Links the pointer, the path and the letters: each frame reads the pointer, lets SwipePath work
 * out the cells, lights up their letters and reports to the callbacks. _current holds the letters
 * of the path as last shown, and a swipe counts as running while it is not empty. OnBoardCreated
 * must come before HandleSaveData and the methods that lock letters, since it builds the cells
 * that they block.
 */
#include "level/swipe/swipe_submodule.h"

#include "core/remote/remote_config_manager.h"
#include "core/services/game_loop.h"
#include "engine/base/time.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

SnapFactors ReadSnapFactors() {
  const JsonObjectPtr percent = Remote(RC::swipe_snap_ratio);
  return {percent->Int("letter_snap_factor", 0, 100) / 100.0f,
          percent->Int("correct_word_snap_factor", 0, 100) / 100.0f};
}

Vec2Int CellOf(const Letter& letter) { return {letter.col, letter.row}; }

}  // namespace

SwipeSubmodule::SwipeSubmodule(SwipeSubmoduleProperties properties)
    : _properties(std::move(properties)), _view(*_properties.board) {}

void SwipeSubmodule::OnBoardCreated(const LetterBoard& board) {
  OnReset();
  _board = board;
  Grid<SwipeCell> cells(board.RowCount(), board.ColumnCount());
  // Positions are read once here, so the path does not see a letter that moves later. The cells
  // start unblocked, whatever state the letters are in.
  for (const Handle<Letter>& letter : board) cells(letter->row, letter->col) = {letter->letter, letter->Position()};
  _path.SetBoard(std::move(cells), ReadSnapFactors());
  _frames = Service<GameLoop>().Subscribe(UntilReset(), [this](float) { OnUpdate(); });
}

void SwipeSubmodule::SetWords(const Words& words) {
  std::vector<std::string> texts;
  for (const auto& word : words) texts.push_back(word->word);
  _path.SetWords(texts);
}

void SwipeSubmodule::OnReset() {
  _frames.Cancel();
  _inputProvider = {};
  _board = {};
  _current.clear();
  _lockedLetters.clear();
}

void SwipeSubmodule::HandleSaveData() {
  for (const Handle<Letter>& letter : _board) _path.SetBlocked(CellOf(*letter), !letter->isEnabled);
}

void SwipeSubmodule::HandleDisabledLetterInteraction(const Letters& disabledLetters) {
  for (const Handle<Letter>& letter : disabledLetters) _path.SetBlocked(CellOf(*letter), true);
}

void SwipeSubmodule::DisableLettersExcept(const Letters& letters) {
  for (const Handle<Letter>& letter : _board) {
    // Letters that are already off stay out of the list, so ResetDisabledLetters does not switch
    // them on.
    if (!letter->isEnabled || std::ranges::count(letters, letter) > 0) continue;
    letter->SetDisabled(false);
    _lockedLetters.push_back(letter);
  }
  HandleDisabledLetterInteraction(_lockedLetters);
}

void SwipeSubmodule::ResetDisabledLetters() {
  for (const Handle<Letter>& letter : std::exchange(_lockedLetters, {})) {
    letter->SetEnabled(true);
    _path.SetBlocked(CellOf(*letter), false);
  }
}

void SwipeSubmodule::OnTutorialOpened() {
  if (_current.empty()) return;
  // With the path emptied first, EndSelection submits no letters, and the word under way is given
  // up.
  _path.Clear();
  EndSelection();
}

void SwipeSubmodule::OnUpdate() {
  if (!isActive) return;
  _inputProvider.Update();
  const Vec2 pointer = _inputProvider.WorldPosition();
  const Vec2 finger = _view.letterHolder->ToLocal(pointer);

  if (_current.empty()) {
    // A press counts for one frame only, so sliding onto the board from outside starts nothing.
    if (_inputProvider.IsPointerDown() && _view.root->Contains(pointer)) BeginSelection(finger);
  } else if (_inputProvider.IsPointerHeld()) {
    ContinueSelection(finger);
  } else {
    _path.Lift(Time::Now());
    EndSelection();
  }
}

void SwipeSubmodule::BeginSelection(Vec2 finger) {
  const Vec2Int cell = _path.NearestCell(finger);
  Letter& letter = *_board(cell.y, cell.x);
  if (!letter.isEnabled) return;
  _path.Begin(cell, finger, Time::Now());
  // The first letter's sound comes with the next ContinueSelection, which counts up from here.
  _soundedLength = 0;
  ShowPath();
  Invoke(_properties.OnWordChanged, EncodeUtf8(_path.GetText()));
  Invoke(_properties.OnDragStart, letter, letter.IsHinted() ? letter.highlightColorIndex : -1);
}

void SwipeSubmodule::ContinueSelection(Vec2 finger) {
  const bool hasTurned = _path.Follow(finger, Time::Now());
  // Without a turn the start and the direction are the same, so an equal count means the same
  // cells.
  if (hasTurned || _path.Cells().size() != _current.size()) {
    ShowPath();
    Invoke(_properties.OnWordChanged, EncodeUtf8(_path.GetText()));
  }
  HandleWordLengthChange(hasTurned);
  Invoke(_properties.OnDrag, _path.DragLine());
}

void SwipeSubmodule::EndSelection() {
  SubmittedWord submitted{_current};
  // Lift may have dropped the last letter from the path while _current still has it.
  submitted.letters.resize(_path.Cells().size());
  _path.Clear();
  ShowPath();
  Invoke(_properties.OnWordSubmitted, submitted);
}

void SwipeSubmodule::ShowPath() {
  // The old letters are all reset before the new path is lit. The other way round, letters that
  // are in both would go dark.
  for (const Handle<Letter>& letter : std::exchange(_current, {})) {
    // One that was blown away under the finger stays grey.
    if (letter->isEnabled) letter->SetHighlight(false);
    letter->SetSelectedScale(false);
  }
  for (const Vec2Int cell : _path.Cells()) {
    const Handle<Letter>& letter = _current.emplace_back(_board(cell.y, cell.x));
    if (letter->isEnabled) letter->SetHighlight(true);
  }
  if (!_current.empty()) _current.back()->SetSelectedScale(true);
}

void SwipeSubmodule::HandleWordLengthChange(bool hasTurned) {
  const int length = static_cast<int>(_current.size());
  // A turn that keeps the length plays neither of the sounds below, so it has one of its own.
  if (hasTurned && length > 1 && length == _soundedLength) Invoke(_properties.OnDirectionChangedSoundAction);
  // Going from 2 letters to 5 in one frame plays the select sound three times.
  for (; _soundedLength < length; ++_soundedLength) Invoke(_properties.OnLetterSelectSoundAction);
  for (; _soundedLength > length; --_soundedLength) Invoke(_properties.OnLetterDeselectSoundAction);
}

}  // namespace loramel
