/*
 * Builds a level's grid of letters and carries the word events of play over to it.
 * `OnLevelCreated` clears the last level, sizes the board, fills `_board` from the letter pool and
 * links the words to those letters; saved progress, finds, hints and the level's end all work on
 * that result, so they must come after it. Letter state is changed here, while capsules, dots and
 * orbs are passed on to `animations`. Delayed calls and fades belong to the `_level` scope, which
 * `ResetBoard` cancels.
 */
#include "level/board/board_submodule.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "engine/base/unicode.h"
#include "level/board/color_constants.h"
#include "level/board/word_display_height.h"
#include "platform/ab_switches.h"
#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

constexpr int LETTER_POOL_CAPACITY = 50;
constexpr float DAILY_FONT_SCALE = 0.8f;
constexpr int WORD_FOUND_PARTICLE_WORD_COUNT = 4;
constexpr float RIBBON_DELAY = 0.15f;
// Of the level end's fade.
constexpr float LETTER_FADE_SHARE = 0.25f;

BoardLayoutKind LayoutKindOf(GameMode mode) {
  // The daily puzzle is checked first, so the orientation switch has no say in it.
  if (mode == GameMode::DAILY) return BoardLayoutKind::DAILY;
  return BoardOrientationABManager::IsVerticalLayout() ? BoardLayoutKind::VERTICAL : BoardLayoutKind::HORIZONTAL;
}

}  // namespace

// Members are initialised in the order of their declaration, so `_properties` must stay ahead of
// `_view`, and `_view` ahead of `animations`, the letter pool and the ribbons, which read it.
BoardSubmodule::BoardSubmodule(BoardSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _view(*_properties.board),
      animations(_view),
      _letterPool(Letter::TEMPLATE, {_view.letters, LETTER_POOL_CAPACITY, true}),
      _ribbons(_properties.ribbonHolder ? *_properties.ribbonHolder : *_view.ribbons, _properties.ribbonCeiling),
      _fullGroupWidth(_properties.boardGroupHolder->Width()) {}

void BoardSubmodule::OnLevelCreated(const Level& level, GameMode mode) {
  ResetBoard();
  _words = level.words;
  _levelCompleted = false;
  _ribbons.OnLevelCreated(static_cast<int>(_words.size()));
  ShowBoardElements();

  const BoardLayoutKind kind = LayoutKindOf(mode);
  const BoardLayout layout(kind, level.boardData.RowCount(), level.boardData.ColumnCount());
  // Must run before the word display is sized, which depends on the words' weekend marks and on
  // this result.
  const bool hasWeekendCollectibles = HandleWeekendWords();
  // The empty grid is needed already here, since the daily layout takes its row and column counts
  // from `_board`.
  _board = LetterBoard(level.boardData.RowCount(), level.boardData.ColumnCount());
  // The letter holder follows the group's size, so this has to precede `CreateLetters`, which
  // measures the holder.
  HandleBoardLayout(layout, kind);
  if (kind == BoardLayoutKind::VERTICAL) HandleWordDisplaySize(hasWeekendCollectibles);
  CreateLetters(level.boardData, layout, kind);
  LinkWords();

  animations.SetBoard(_board, kind == BoardLayoutKind::VERTICAL);
  // Reads the top left letter, so a level needs at least one cell.
  Invoke(_properties.OnLettersCreated, _board, _board(0, 0)->GetFontSize());
}

void BoardSubmodule::ResetBoard() {
  // Comes first, so that no delayed ribbon or fade of the old level runs on into the next.
  _level.CancelAll();
  _letterPool.ReturnAllObjects();
  _ribbons.KillAnimations();
  animations.OnReset();
  _board = {};
}

void BoardSubmodule::ShowBoardElements() {
  // Takes back the fades of `LevelEndAnimation`. `ResetBoard` must have cancelled them before, or
  // a running fade would overwrite these values.
  _view.boardBgImage->SetAlpha(1);
  for (const auto& group : {_properties.wordDisplayCanvasGroup, _properties.levelInfoCanvasGroup}) {
    if (group) group->SetAlpha(1);
  }
}

bool BoardSubmodule::HandleWeekendWords() {
  // A callback that is not set counts the same as one that returns no range: the words stay as
  // they are.
  const auto range = _properties.GetWeekendCollectibleRange ? _properties.GetWeekendCollectibleRange() : std::nullopt;
  if (!range) return false;
  const unsigned level = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
  const unsigned legendaryLevel = PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL);
  SetWeekendEventWords(_words, *range, static_cast<int>(level + legendaryLevel));
  return true;
}

void BoardSubmodule::HandleBoardLayout(const BoardLayout& layout, BoardLayoutKind kind) {
  Node& group = *_properties.boardGroupHolder;
  // An earlier daily board may have narrowed the group, and the height below is worked out from
  // the holder's width.
  if (kind == BoardLayoutKind::DAILY) group.SetWidth(_fullGroupWidth);
  const float height = layout.BoardHeight(_view.letterHolder->Width(), _properties.safeArea->Height());
  group.SetHeight(height);
  if (kind == BoardLayoutKind::DAILY) {
    // Makes the cells square: a height of 1000 with 8 rows and 6 columns gives a width of 750,
    // unless the full width is less.
    group.SetWidth(std::min(height / _board.RowCount() * _board.ColumnCount(), _fullGroupWidth));
    if (_properties.wordDisplayBg) _properties.wordDisplayBg->SetWidth(group.Width());
  }
  if (const auto& element = _properties.boardLayoutElement) {
    element->SetPreferred(Y_AXIS, height + layout.ExtraHeight());
    element->SetMin(Y_AXIS, height + layout.ExtraHeight());
  }
}

void BoardSubmodule::HandleWordDisplaySize(bool hasWeekendCollectibles) {
  std::vector<int> widths;
  // Counts characters, not bytes. A weekend word takes the room of one more, so one of 6 letters
  // counts as 7.
  for (const auto& word : _words) widths.push_back(CharacterCount(word->word) + (word->isWeekendEventWord ? 1 : 0));
  const WordDisplayLines lines = CalculateWordDisplayHeight(std::move(widths), hasWeekendCollectibles);
  Invoke(_properties.OnWordDisplayLineHeightCalculated, lines.lineHeight, lines.lineCount);
  if (_properties.wordDisplayBg) _properties.wordDisplayBg->SetHeight(lines.height);
}

void BoardSubmodule::CreateLetters(const LetterGrid& characters, const BoardLayout& layout, BoardLayoutKind kind) {
  const float size = layout.GetLetterSize(_view.letterHolder->Size());
  const bool hasSpecialChars = DevadLocalization::CurrentLanguageHasSpecialChars();
  for (int row = 0; row < _board.RowCount(); ++row) {
    for (int column = 0; column < _board.ColumnCount(); ++column) {
      Letter& letter = _letterPool.GetObject();
      letter.SetLetter(characters(row, column), size, row, column, hasSpecialChars, kind == BoardLayoutKind::VERTICAL);
      letter.SetEnabled(true);
      if (kind == BoardLayoutKind::DAILY) letter.ApplyManualFontScale(DAILY_FONT_SCALE);
      letter.GetNode().SetPosition(layout.LetterPosition(row, column, size));
      letter.GetNode().SetActive(true);
      // `LinkWords` and the restoring of saved progress find their letters through this grid.
      _board(row, column) = letter;
    }
  }
}

void BoardSubmodule::LinkWords() {
  for (const auto& word : _words) {
    // Linking a word again must replace its letters, not add to them.
    word->letters.clear();
    for (int i = 0; i < CharacterCount(word->word); ++i) {
      // x is the column and y the row. From column 2, row 3 in direction (1, -1), letter 2 lies at
      // column 4, row 1. A word that leaves the board ends in the failure of `LetterAt`.
      const Vec2Int cell = Vec2Int(word->startingColumn, word->startingRow) + word->directionIndexVector * i;
      Letter& letter = LetterAt({cell.x, cell.y});
      letter.hasWord = true;
      word->letters.emplace_back(letter);
    }
  }
}

Letter& BoardSubmodule::LetterAt(SavedCell cell) const {
  // The check has to come before the grid is indexed. Note the swap: a cell holds x, y, while the
  // grid takes row, column.
  if (!_board.Contains(cell.y, cell.x)) Fail("The board has no row {}, column {}.", cell.y, cell.x);
  return *_board(cell.y, cell.x);
}

void BoardSubmodule::HandleSaveData(const std::vector<FoundWordSaveData>& foundWords,
                                    const std::vector<HintedLetterSaveData>& hintedLetters,
                                    const std::vector<std::string>& disabledLetterCoordinates) {
  for (const HintedLetterSaveData& saved : hintedLetters) RestoreHint(saved);
  for (const FoundWordSaveData& saved : foundWords) RestoreFoundWord(saved);
  for (const std::string& text : disabledLetterCoordinates) {
    // A text that does not parse is skipped, but a parsed cell off the board fails.
    if (const auto cell = ParseDisabledLetter(text)) LetterAt(*cell).SetDisabled(true);
  }
}

// Words that already have a highlight are passed over, so if the same text is on the board twice,
// a second entry goes to the second word. A saved colour of -1 is raised to 0, because a negative
// index would take the next colour instead.
void BoardSubmodule::RestoreHint(const HintedLetterSaveData& saved) {
  const auto word = std::ranges::find_if(
      _words, [&](const auto& candidate) { return candidate->word == saved.word && !candidate->hintHighlight; });
  // A hint whose word is not in this level, or already has its highlight, is dropped.
  if (word == _words.end()) return;
  Letter& letter = LetterAt(saved.hintedLetterCoordinate);
  (*word)->hintHighlight = ApplyHintAttackHighlight(letter, std::max(saved.highlightColorIndex, 0), true).highlight;
  (*word)->isHinted = true;
}

// Walks by the cells, not by the word: one that was found through its opposite has another length.
void BoardSubmodule::RestoreFoundWord(const FoundWordSaveData& saved) {
  const Letter& first = LetterAt(saved.startCoordinates);
  const Letter& last = LetterAt(saved.endCoordinates);
  const Vec2Int end(last.col, last.row);
  // The step is worked out anew for each cell: from (2, 3) to (5, 0) it is (1, -1). An axis that
  // has arrived gets a step of 0, so the walk cannot overshoot.
  for (Vec2Int cell(first.col, first.row);; cell += glm::sign(end - cell)) {
    _board(cell.y, cell.x)->SetFound();
    // Tested after marking, so the last cell is marked too, and a single cell is marked once.
    if (cell == end) break;
  }
  animations.HandleFoundWordData(first, last, saved.highlightColorIndex);
}

void BoardSubmodule::OnWordFound(const std::shared_ptr<Word>& word) {
  // A word that is found through its opposite lies elsewhere than its hint.
  const Handle<Letter>& start = _board(word->startingRow, word->startingColumn);
  // The loop below does not reach such a start letter, so its hint state has to be cleared here.
  if (word->hintHighlight && std::ranges::count(word->letters, start) == 0) start->ClearHintState();
  for (const Handle<Letter>& letter : word->letters) letter->SetFound();
  // Particles come with find orders that are multiples of 4, such as 4 and 8.
  animations.OnWordFound(*word, word->foundOrder % WORD_FOUND_PARTICLE_WORD_COUNT == 0);
  // The shared pointer keeps the word alive through the delay, and `ResetBoard` cancels the call.
  DelayUnscaled(_level, RIBBON_DELAY, [this, word] { _ribbons.CheckCongratsAnimation(*word); });
}

void BoardSubmodule::OnExtraWord(const Letters& letters) {
  animations.OnExtraWordFound(letters, *_properties.extraWordsButton, [this] { Invoke(_properties.OnExtraWordHit); });
}

// Needs `hintButton` to be set, as the orb starts from its centre.
void BoardSubmodule::HintUsed(Word& word) { animations.OnHintUsed(word, _properties.hintButton->WorldCenter()); }

void BoardSubmodule::PlayHintAttackWithAnimation(Letter& targetLetter, Vec2 wordStartWorldPos, Vec2 wordEndWorldPos,
                                                 int orbColorIndex,
                                                 std::function<void(const HintMark&)> onHighlightReady) {
  const auto onArrival = [this, &targetLetter, onHighlightReady] {
    // Tested on arrival and not at launch, because either can change during the flight.
    if (_levelCompleted || targetLetter.IsFound()) return;
    // The mark takes the next colour, which need not be the orb's, so the callback has to read it
    // from `colorIndex`.
    const HintMark mark = ApplyHintAttackHighlight(targetLetter, -1, true);
    mark.highlight->PlayFadeInAnimation();
    Invoke(onHighlightReady, mark);
  };
  animations.PlayHintAttackOrbAnimation(wordStartWorldPos, wordEndWorldPos, targetLetter,
                                        ColorConstants::GetWordFoundColor(orbColorIndex), onArrival);
}

WordHighlights BoardSubmodule::PlaceUnfoundHighlights() {
  WordHighlights placed;
  for (const auto& word : _words) {
    if (word->isFound) continue;
    if (word->isHinted) {
      // The dot must go before `hintHighlight` is overwritten below, since that handle is what
      // leads to it.
      animations.RemoveHintHighlight(*word);
      word->letters.front()->ClearHintState();
    }
    const int colorIndex = ColorConstants::GetNextSwipeColor().index;
    word->hintHighlight = animations.HandleFoundWordData(*word->letters.front(), *word->letters.back(), colorIndex);
    placed.push_back(word->hintHighlight);
  }
  return placed;
}

Vec2 BoardSubmodule::GetMinAndMaxHighlightPosition() const {
  const Node& band = *_properties.levelEndHighlightMovementConfinement;
  // The band's position is its bottom edge: at 100 with a height of 300 the result is (400, 100).
  return {band.LocalPosition().y + band.Height(), band.LocalPosition().y};
}

void BoardSubmodule::LevelEndAnimation(float duration) {
  _view.boardBgImage->Fade(0, duration).OwnedBy(_level);
  for (const auto& group : {_properties.wordDisplayCanvasGroup, _properties.levelInfoCanvasGroup,
                            _properties.bottomButtonHolderCanvasGroup}) {
    if (group) group->Fade(0, duration).OwnedBy(_level);
  }
  // The letters go faster than the rest: with a duration of 2 seconds they take 0.5.
  for (const Handle<Letter>& letter : _board) letter->FadeLetterOut(duration * LETTER_FADE_SHARE);
}

}  // namespace loramel
