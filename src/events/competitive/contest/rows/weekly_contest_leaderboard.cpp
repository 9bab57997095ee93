/*
 * Shows the contest's board as a scrolling list, with a copy of the player's row pinned to an edge
 * while the real one is out of sight. RefreshLeaderboard rebuilds everything from the contest and
 * either jumps to the player or plays the climb from the last remembered rank. The button under an
 * ended week's board claims or continues, then slides the old rows out and refreshes into the
 * running week. Animations share _motion, and two flags keep scrolling, buttons and pinned rows
 * from interfering while they run.
 */
#include "events/competitive/contest/rows/weekly_contest_leaderboard.h"

#include "core/clock/countdown_text.h"
#include "core/popups/popup_manager.h"
#include "core/services/service_locator.h"
#include "engine/templates/template_library.h"
#include "engine/tween/routine.h"
#include "events/competitive/contest/panel/weekly_contest_info_panel.h"
#include "events/competitive/contest/weekly_contest_manager.h"

namespace loramel {
namespace {

// The rows hang from the top of the list at a fixed stride, which the rank-up's steps rely on.
constexpr float ROW_HEIGHT = 196;
constexpr float ROW_SPACING = 14;
// From one row's top edge to the next: 196 + 14 = 210.
constexpr float ROW_STRIDE = ROW_HEIGHT + ROW_SPACING;
constexpr float LIST_PADDING_TOP = 24;
constexpr float LIST_PADDING_BOTTOM = 40;
constexpr float TIMER_TICK_SECONDS = 1;

WeeklyContestManager& Contest() { return Service<WeeklyContestManager>(); }

}  // namespace

// Spreads the passed rows over the climb so that the last one lands as the player does. With a
// duration of 1, a row step of 0.2 and 5 ranks, the interval is 0.8 / 4 = 0.2, so the fifth row
// starts at 0.8 and ends at 1.
WeeklyContestLeaderboard::RankUpTiming WeeklyContestLeaderboard::RankUpTimingFor(int ranks) {
  const float duration =
      std::clamp(static_cast<float>(ranks) * RANK_UP_DURATION_PER_RANK, RANK_UP_DURATION_MIN, RANK_UP_DURATION_MAX);
  const float rowStep = std::clamp(duration * RANK_UP_BOT_STEP_RATIO, RANK_UP_BOT_STEP_MIN, RANK_UP_BOT_STEP_MAX);
  // A single rank has no gap to spread, and dividing by ranks - 1 would divide by zero.
  const float interval = ranks < 2 ? 0 : (duration - rowStep) / static_cast<float>(ranks - 1);
  return {duration, rowStep, interval};
}

WeeklyContestLeaderboard::WeeklyContestLeaderboard(Node& node) : Component(node), _view(node) { SetWantsUpdates(true); }

void WeeklyContestLeaderboard::Initialize(WeeklyContestLeaderboardProperties properties) {
  _properties = std::move(properties);
  _jumpButtons =
      &_view.jumpButtons->Add<JumpButtons>(*_view.scrollView, JumpButtonsProperties{.GetPlayerOffset = [this] {
        // Turns the normalised position, 1 at the top, back into a distance from the top. Without
        // a player row the position is 1 and the offset 0.
        const float position = RowScrollPosition(_playerItemIndex);
        return (1 - position) * _view.scrollView->MaxOffset();
      }});
  _view.playButton->AddListener(*this, &WeeklyContestLeaderboard::OnPlayButtonClicked);
  _view.infoButton->AddListener(*this, [] { OpenPopup<WeeklyContestInfoPanel>(); });
  for (WeeklyContestRankingItem* sticky : {&*_view.topStickyRow, &*_view.bottomStickyRow})
    ShowStickyRow(*sticky, false);
}

void WeeklyContestLeaderboard::RefreshLeaderboard() {
  _motion.CancelAll();
  // A climb or snap clears its flag only in its completion step, so after cancelling them the
  // flags are reset here.
  _isRankAnimating = _isSnappingToPlayer = false;
  _isTimerFinished = false;
  // These stay unset when the board has no player; the rank then counts as 0, which rules out both
  // a climb and storing it.
  _playerItemIndex = -1;
  _playerUserData.reset();

  WeeklyContestManager& contest = Contest();
  const std::vector<WeeklyContestUser> board = contest.GetCurrentLeaderboard();
  const bool pending = contest.IsPendingReward();
  _isResultShown = pending || contest.HasUnseenWeekEnd();
  // The layout and the row count come before any scrolling, because they set the view's and the
  // content's height, from which the scroll positions follow.
  ApplyBottomAreaLayout(_isResultShown, pending);

  SetRowCount(static_cast<int>(board.size()));
  for (int i = 0; i < std::ssize(board); ++i) {
    WeeklyContestRankingItem& row = *_rows[i];
    row.Initialize(board[i], _properties.menuStateHandler);
    // Rows are reused, and a slide-out leaves them shifted aside and transparent.
    row.GetHolderRectTransform().SetX(0);
    row.GetCanvasGroup().SetAlpha(1);
    if (board[i].isPlayer) {
      _playerItemIndex = i;
      _playerUserData = board[i];
    }
  }
  PlaceRows();

  for (WeeklyContestRankingItem* sticky : {&*_view.topStickyRow, &*_view.bottomStickyRow}) {
    if (_playerUserData) sticky->Initialize(*_playerUserData, _properties.menuStateHandler);
    ShowStickyRow(*sticky, false);
  }

  const int rank = _playerUserData ? _playerUserData->rank : 0;
  const int lastRank = contest.GetLastKnownRank();
  // Only a better place on the running board climbs: from 8 to 5 does, while a fall, an equal
  // place or no remembered rank goes straight to the row.
  if (!_isResultShown && lastRank > 0 && rank > 0 && rank < lastRank) {
    PlayRankUpAnimation(lastRank, rank);
  } else {
    SetScrollEnabled(true);
    ScrollToRowAtOnce(_playerItemIndex);
  }
  // Only the live week's ranks are remembered, so that a climb always compares two live boards.
  if (!_isResultShown && rank > 0) {
    // Stored after the comparison above, which needs the old value. The button's rank is stored
    // too, so both remember the place just shown.
    contest.SetLastKnownRank(rank);
    contest.SetButtonLastKnownRank(rank);
  }
}

void WeeklyContestLeaderboard::ApplyBottomAreaLayout(bool show, bool pending) {
  Node& area = *_view.bottomArea;
  area.KillTweens();
  if (show) {
    // The slide-out moves the area off to its hidden height, so showing it has to put it back.
    area.SetY(_properties.bottomAreaY);
    _view.playButtonText->SetKey(pending ? "extraWordPopupRewardedCollectText" : "buttonContinueText");
  }
  area.SetActive(show);
  Node& list = *_view.listHolder;
  const float bottom = show ? _properties.listBottomWithResult : _properties.listBottomWithoutResult;
  list.SetOffsets({list.OffsetMin().x, bottom}, list.OffsetMax());
}

// The pool only grows. A shorter board uses its first rows and hides the others, so pointers to
// rows stay good from one refresh to the next.
void WeeklyContestLeaderboard::SetRowCount(int count) {
  while (std::ssize(_pool) < count) {
    _pool.emplace_back(&Instantiate<WeeklyContestRankingItem>(WeeklyContestRankingItem::TEMPLATE, *_view.rowParent));
  }
  _rows.assign(_pool.begin(), _pool.begin() + count);
  for (int i = 0; i < std::ssize(_pool); ++i) _pool[i]->GetNode().SetActive(i < count);
  _view.rowParent->SetHeight(ContentHeight(count));
}

// Down is negative: row 0 lies at -24 and row 2 at -(24 + 2 * 210) = -444.
float WeeklyContestLeaderboard::SlotY(int index) const {
  return -(LIST_PADDING_TOP + static_cast<float>(index) * ROW_STRIDE);
}

// The last row has no gap after it: three rows take 24 + 630 - 14 + 40 = 680.
float WeeklyContestLeaderboard::ContentHeight(int count) const {
  return count == 0 ? 0 : LIST_PADDING_TOP + static_cast<float>(count) * ROW_STRIDE - ROW_SPACING + LIST_PADDING_BOTTOM;
}

void WeeklyContestLeaderboard::PlaceRows() {
  for (int i = 0; i < std::ssize(_rows); ++i) {
    Node& row = _rows[i]->GetNode();
    row.KillTweens();
    row.SetY(SlotY(i));
    // Also puts back the drawing order that a climb changes by lifting the player's row on top.
    row.SetSiblingIndex(i);
  }
}

// How far the list must scroll for a row whose top edge lies at `rowTopY` to stand in the middle of the view.
float WeeklyContestLeaderboard::RowCenterOffset(float rowTopY) const {
  const float viewport = _view.scrollView->GetNode().Height();
  // In a view 1000 high the first row gives 24 + 98 - 500 = -378, which is held at 0; rows near
  // the end are held at the largest offset in the same way.
  return std::clamp(-rowTopY + ROW_HEIGHT / 2 - viewport / 2, 0.0f, _view.scrollView->MaxOffset());
}

// 1 is the top and 0 the bottom, so an offset of 500 out of 2000 gives 0.75. A list that fits its
// view, or a missing row, gives the top and avoids a division by zero.
float WeeklyContestLeaderboard::RowScrollPosition(int index) const {
  const float scrollable = _view.scrollView->MaxOffset();
  if (scrollable <= 0 || index < 0) return 1;
  return 1 - RowCenterOffset(SlotY(index)) / scrollable;
}

void WeeklyContestLeaderboard::ScrollToRowAtOnce(int index) {
  // A running tween or leftover momentum would carry the list away from the position set here.
  _view.scrollView->KillTweens();
  _view.scrollView->StopMovement();
  _view.scrollView->SetNormalizedPosition(RowScrollPosition(index));
}

void WeeklyContestLeaderboard::SetScrollEnabled(bool enabled) {
  // The wish is kept even while a climb blocks it; the climb's end applies it.
  _scrollEnabled = enabled;
  _view.scrollView->SetInteractable(enabled && !_isRankAnimating);
}

// Changes only the order in _rows; PlaceRows must follow to move the nodes. Since the row is taken
// out first, `to` is its final index: moving 3 to 1 turns A B C D into A D B C.
void WeeklyContestLeaderboard::MoveRow(int from, int to) {
  const Handle<WeeklyContestRankingItem> row = _rows[from];
  _rows.erase(_rows.begin() + from);
  _rows.insert(_rows.begin() + to, row);
  _playerItemIndex = to;
}

void WeeklyContestLeaderboard::PlayRankUpAnimation(int lastRank, int newRank) {
  const int count = static_cast<int>(_rows.size());
  // The refreshed list already has the new order, so the player's row is first put back at its old
  // place. Rank 8 is index 7, or the last row if the board is shorter.
  MoveRow(_playerItemIndex, std::min(lastRank - 1, count - 1));
  PlaceRows();
  _isRankAnimating = true;
  _view.scrollView->SetInteractable(false);
  ScrollToRowAtOnce(_playerItemIndex);

  // The routine outlives this call and the lambda object, so what it needs comes in as parameters,
  // which its frame keeps, and not as captures.
  StartRoutine(_motion, [](WeeklyContestLeaderboard& self, int newRank) -> Routine {
    co_await Seconds(RANK_UP_PREWAIT);
    const int from = self._playerItemIndex;
    const int to = std::min(newRank - 1, static_cast<int>(self._rows.size()) - 1);
    const RankUpTiming timing = RankUpTimingFor(from - to);
    Node& player = self._rows[from]->GetNode();
    // Over the rows that it passes.
    player.SetAsLastSibling();

    const Sequence climb(self._motion);
    climb.Insert(0, player.MoveY(self.SlotY(to), timing.duration).With(Ease::OUT_CUBIC));
    // Each passed row drops one slot, the nearest first. From index 7 to 4, rows 6, 5 and 4 move
    // to slots 7, 6 and 5.
    for (int k = 0, passed = from - 1; passed >= to; ++k, --passed) {
      Node& row = self._rows[passed]->GetNode();
      climb.Insert(static_cast<float>(k) * timing.interval,
                   row.MoveY(self.SlotY(passed + 1), timing.rowStep).With(Ease::OUT_SINE));
    }
    ScrollView& scroll = *self._view.scrollView;
    if (scroll.MaxOffset() > 0) {
      // Follows the row's current height, so the player stays centred as far as the list's ends
      // allow.
      climb.OnUpdate([&self, &player, &scroll] { scroll.SetOffset(self.RowCenterOffset(player.Position().y)); });
    }
    climb.OnComplete([&self, from, to] {
      // Until now only the nodes have moved; this brings the list's order in line with them.
      self.MoveRow(from, to);
      self.PlaceRows();
      // Must be cleared before the next two calls, since both hold back while it is set.
      self._isRankAnimating = false;
      self.SetScrollEnabled(self._scrollEnabled);
      self.EnableButtons();
    });
  }(*this, newRank));
}

// Plays once per contest week and is marked as done before it starts. On other openings it returns
// without touching the rows.
void WeeklyContestLeaderboard::PlaySlideInAnimation() {
  WeeklyContestManager& contest = Contest();
  if (!contest.IsLeaderboardFirstOpenOfWeek()) return;
  contest.SetLeaderboardFirstOpenOfWeekDone();

  _view.scrollView->SetInteractable(false);
  const std::vector<WeeklyContestRankingItem*> inView = RowsInView();
  for (const auto& row : _rows) {
    row->GetHolderRectTransform().SetX(0);
    // Only the rows in view start transparent; the others get no fade and must be visible when
    // scrolled to.
    row->GetCanvasGroup().SetAlpha(std::ranges::find(inView, &*row) == inView.end() ? 1 : 0);
  }
  const Sequence slide(_motion);
  for (int k = 0; k < std::ssize(inView); ++k) {
    Node& holder = inView[k]->GetHolderRectTransform();
    const float start = static_cast<float>(k) * SLIDE_STAGGER;
    holder.SetX(SLIDE_OFFSET_X);
    slide.Insert(start, holder.MoveX(0, SLIDE_DURATION).With(Ease::OUT_CUBIC));
    slide.Insert(start, inView[k]->GetCanvasGroup().Fade(1, SLIDE_FADE_DURATION));
  }
  slide.OnComplete([this] { SetScrollEnabled(_scrollEnabled); });
}

void WeeklyContestLeaderboard::PlaySlideOutAnimation(Action onComplete) {
  _view.scrollView->SetInteractable(false);
  // Not a snap, but the flag stops UpdateStickyRows from bringing the pinned rows back on the next
  // frame.
  _isSnappingToPlayer = true;
  for (WeeklyContestRankingItem* sticky : {&*_view.topStickyRow, &*_view.bottomStickyRow})
    ShowStickyRow(*sticky, false);

  const std::vector<WeeklyContestRankingItem*> inView = RowsInView();
  const Sequence slide(_motion);
  for (int k = 0; k < std::ssize(inView); ++k) {
    const float start = static_cast<float>(k) * SLIDE_STAGGER;
    slide.Insert(start,
                 inView[k]->GetHolderRectTransform().MoveX(-SLIDE_OFFSET_X, SLIDE_DURATION).With(Ease::IN_QUINT));
    slide.Insert(start + SLIDE_OUT_FADE_DELAY, inView[k]->GetCanvasGroup().Fade(0, SLIDE_FADE_DURATION));
  }
  slide.Append(_view.bottomArea->MoveY(BOTTOM_AREA_HIDDEN_Y, BOTTOM_AREA_HIDE_DURATION));
  slide.OnComplete([this, onComplete = std::move(onComplete)] {
    // Cleared before the callback, which may rebuild the board.
    _isSnappingToPlayer = false;
    Invoke(onComplete);
  });
}

std::vector<WeeklyContestRankingItem*> WeeklyContestLeaderboard::RowsInView() const {
  std::vector<WeeklyContestRankingItem*> rows;
  for (const auto& row : _rows) {
    if (IsRowInView(*row)) rows.push_back(&*row);
  }
  return rows;
}

bool WeeklyContestLeaderboard::IsRowInView(const WeeklyContestRankingItem& row) const {
  const Rect bounds = row.GetNode().WorldBounds();
  const Rect area = _view.scrollView->GetNode().WorldBounds();
  // A row that is partly inside, or just touches the edge, counts as in view.
  return bounds.max.y >= area.min.y && bounds.min.y <= area.max.y;
}

void WeeklyContestLeaderboard::SnapToPlayer(Action onComplete) {
  ScrollView& scroll = *_view.scrollView;
  // With no player row, or one already in view, there is nothing to scroll and the callback runs
  // within this call.
  if (_playerItemIndex < 0 || IsRowInView(*_rows[_playerItemIndex])) {
    _isSnappingToPlayer = false;
    return Invoke(onComplete);
  }
  _isSnappingToPlayer = true;
  for (WeeklyContestRankingItem* sticky : {&*_view.topStickyRow, &*_view.bottomStickyRow})
    ShowStickyRow(*sticky, false);
  scroll.KillTweens();
  TweenValue(scroll, scroll.NormalizedPosition(), RowScrollPosition(_playerItemIndex), SNAP_TO_PLAYER_DURATION,
             [&scroll](float position) { scroll.SetNormalizedPosition(position); })
      .With(Ease::OUT_CUBIC)
      .OwnedBy(_motion)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        _isSnappingToPlayer = false;
        Invoke(onComplete);
      });
}

void WeeklyContestLeaderboard::OnUpdate(float deltaTime) {
  UpdateStickyRows();
  _clock += deltaTime;
  if (_clock < _nextTimerTickTime) return;
  _nextTimerTickTime = _clock + TIMER_TICK_SECONDS;
  UpdateTimer();
}

void WeeklyContestLeaderboard::UpdateStickyRows() {
  WeeklyContestRankingItem& top = *_view.topStickyRow;
  WeeklyContestRankingItem& bottom = *_view.bottomStickyRow;
  // The list's order does not match the moving nodes during a climb, and a snap or slide brings
  // its own movement, so neither pinned row shows.
  if (_playerItemIndex < 0 || _isRankAnimating || _isSnappingToPlayer) {
    ShowStickyRow(top, false);
    ShowStickyRow(bottom, false);
    return;
  }
  const float player = _rows[_playerItemIndex]->GetNode().WorldCenter().y;
  // The top copy shows once the real row's centre has passed above the copy's own; the bottom one
  // mirrors this.
  ShowStickyRow(top, player > top.GetNode().WorldCenter().y);
  ShowStickyRow(bottom, player < bottom.GetNode().WorldCenter().y);
}

// Hides through the canvas group and leaves the node active, as its position is still compared
// each frame. A hidden row must not catch touches meant for the list beneath.
void WeeklyContestLeaderboard::ShowStickyRow(WeeklyContestRankingItem& row, bool shown) {
  CanvasGroup& group = row.GetCanvasGroup();
  group.SetAlpha(shown ? 1 : 0);
  group.SetInteractable(shown);
  group.SetBlocksPointer(shown);
}

bool WeeklyContestLeaderboard::IsStickyRowShown(bool top) const {
  return (top ? _view.topStickyRow : _view.bottomStickyRow)->GetCanvasGroup().Alpha() > 0;
}

void WeeklyContestLeaderboard::UpdateTimer() {
  WeeklyContestManager& contest = Contest();
  if (contest.IsPendingReward() || contest.HasUnseenWeekEnd()) {
    _view.timerText->SetKey("buttonFinishedText");
    return;
  }
  // Once less than a second is left the last text stays until the next refresh, unless an ended
  // week's result replaces it above.
  if (_isTimerFinished) return;
  const TimeSpan left = contest.GetRemainingTime();
  _view.timerText->SetText(ToCounterFormatWithTag(left));
  if (left < TimeSpan::FromSeconds(1)) _isTimerFinished = true;
}

void WeeklyContestLeaderboard::PlayTrophyAnimation() {
  // A second call starts over instead of letting two sequences scale the same node.
  _trophySequence.Kill();
  Node& trophy = *_view.trophy;
  trophy.SetScale(TROPHY_START_SCALE);
  _trophySequence = Sequence(*this).Append(trophy.ScaleTo(1, TROPHY_DURATION).With(Ease::OUT_QUART)).Call([this] {
    _view.trophyParticle->Play();
  });
}

void WeeklyContestLeaderboard::EnableButtons() {
  if (!_isRankAnimating) SetButtonsInteractable(true);
}

void WeeklyContestLeaderboard::SetButtonsInteractable(bool interactable) {
  _view.playButton->SetInteractable(interactable);
  _view.infoButton->SetInteractable(interactable);
  // Lets the owner switch its own buttons with these.
  Invoke(_properties.setButtonsInteractable, interactable);
}

void WeeklyContestLeaderboard::SetPlayerName(std::string_view name) {
  // Before the first refresh there are no rows to rename.
  if (_rows.empty()) return;
  if (_playerItemIndex >= 0) _rows[_playerItemIndex]->SetPlayerUsername(name);
  _view.topStickyRow->SetPlayerUsername(name);
  _view.bottomStickyRow->SetPlayerUsername(name);
}

void WeeklyContestLeaderboard::OnPlayButtonClicked() {
  WeeklyContestManager& contest = Contest();
  // Asks the contest afresh, not the state at the last refresh. A waiting reward goes first, and
  // with neither the tap does nothing.
  if (contest.IsPendingReward()) return Claim();
  if (contest.HasUnseenWeekEnd()) return Continue();
}

// The prize is granted first; the row only shows it leave.
void WeeklyContestLeaderboard::Claim() {
  // Keeps a second tap from claiming again while the animation runs.
  SetButtonsInteractable(false);
  Contest().ClaimReward();
  SnapToPlayer([this] {
    _view.scrollView->SetInteractable(false);
    if (_playerItemIndex < 0) return AfterResult();
    WeeklyContestRankingItem& row = *_rows[_playerItemIndex];
    // The rows are not refreshed after the claim, so the player's row can still show its reward
    // leaving. Without a player row or a reward there is nothing to animate.
    if (!row.HasReward()) return AfterResult();
    row.ClaimRewardAnimation(_motion.WhileAlive([this] { AfterResult(); }));
  });
}

void WeeklyContestLeaderboard::Continue() {
  SetButtonsInteractable(false);
  // The contest is told first, because the refresh in AfterResult asks it again which board to
  // show.
  Contest().OnPanelOpened();
  AfterResult();
}

void WeeklyContestLeaderboard::AfterResult() {
  // With no contest running there is no board to move on to, so the owner is told instead.
  if (!Contest().IsWeeklyContestActive()) return Invoke(_properties.onContestEnded);
  // The refresh waits for the slide-out, since it would reset the old rows while they are still
  // leaving.
  PlaySlideOutAnimation([this] {
    RefreshLeaderboard();
    EnableButtons();
    PlaySlideInAnimation();
  });
}

}  // namespace loramel
