#pragma once

#include "core/ui/devad_button.h"
#include "engine/input/scroll_view.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "events/competitive/contest/rows/weekly_contest_ranking_item.h"
#include "menu/gallery/jump_buttons.h"

namespace loramel {

class MenuStateHandler;

// How the screen around the board places it, and what it is told.
struct WeeklyContestLeaderboardProperties {
  // Whose state the profile popup holds; none outside the menu.
  MenuStateHandler* menuStateHandler = nullptr;
  // Where the claim or continue button rests, and how far the list stops above the bottom with it and without it.
  float bottomAreaY = 0;
  float listBottomWithResult = 350;
  float listBottomWithoutResult = 0;
  // Locks or unlocks the screen's own buttons, beside the board's play and info buttons.
  std::function<void(bool)> setButtonsInteractable;
  // The contest stopped while the player was collecting or continuing, so the board has nothing more to show.
  Action onContestEnded;
};

// The weekly contest's board, as the contest panel and the menu's leaderboard page both show it: a header with the
// trophy and the time left, a scrolling list of every row, copies of the player's row pinned to the edge the real one
// has left, the jump arrows, and under the list the button that collects an ended week's prize or moves past it.
//
// The player's climb since the rank last shown plays as a rank-up: the row rises to its new place with the view in
// tow while the rows it passes step down. Rows come from a pool and keep their places by code, so a refresh costs no
// template work once the pool is full, and nothing is laid out while the list stands still.
//
// The board asks `WeeklyContestManager` for everything it shows. Its template is "Leaderboard/Board".
class WeeklyContestLeaderboard final : public Component {
 public:
  static constexpr float SLIDE_OFFSET_X = 1400;
  static constexpr float SLIDE_DURATION = 0.35f;
  static constexpr float SLIDE_STAGGER = 0.05f;
  static constexpr float SLIDE_OUT_FADE_DELAY = 0.25f;
  static constexpr float SLIDE_FADE_DURATION = 0.1f;
  static constexpr float BOTTOM_AREA_HIDDEN_Y = -500;
  static constexpr float BOTTOM_AREA_HIDE_DURATION = 0.25f;
  static constexpr float SNAP_TO_PLAYER_DURATION = 0.5f;
  static constexpr float RANK_UP_PREWAIT = 0.25f;
  static constexpr float RANK_UP_DURATION_PER_RANK = 0.12f;
  static constexpr float RANK_UP_DURATION_MIN = 0.55f;
  static constexpr float RANK_UP_DURATION_MAX = 1.4f;
  static constexpr float RANK_UP_BOT_STEP_RATIO = 0.45f;
  static constexpr float RANK_UP_BOT_STEP_MIN = 0.25f;
  static constexpr float RANK_UP_BOT_STEP_MAX = 0.5f;
  static constexpr float TROPHY_START_SCALE = 0.8f;
  static constexpr float TROPHY_DURATION = 0.4f;

  // The timing of a climb of `ranks` places: how long the player's row takes, how long each passed row takes to
  // step down, and how far apart those steps start.
  struct RankUpTiming {
    float duration;
    float rowStep;
    float interval;
  };
  static RankUpTiming RankUpTimingFor(int ranks);

  explicit WeeklyContestLeaderboard(Node& node);

  void Initialize(WeeklyContestLeaderboardProperties properties);

  // Shows the board of the moment: the live week, or an ended week's final board while its result waits. A climb
  // since the rank last shown plays as a rank-up; otherwise the view goes straight to the player's row.
  void RefreshLeaderboard();
  // The rows come in from the right, the first time this board is seen this week.
  void PlaySlideInAnimation();
  void PlayTrophyAnimation();
  void UpdateTimer();
  // Unlocks the buttons, unless a rank-up is still running, which does it when it ends.
  void EnableButtons();
  void SetButtonsInteractable(bool interactable);
  // The player renamed themselves.
  void SetPlayerName(std::string_view name);
  // Drags of the list move it; the menu's state switches this for its page.
  void SetScrollEnabled(bool enabled);

  // Collects the prize of an ended week, or moves past a week that paid nothing, then shows the running week.
  void OnPlayButtonClicked();

  bool IsResultShown() const { return _isResultShown; }
  bool IsRankAnimating() const { return _isRankAnimating; }
  ScrollView& GetScrollView() const { return *_view.scrollView; }
  const std::vector<Handle<WeeklyContestRankingItem>>& Rows() const { return _rows; }
  int PlayerRowIndex() const { return _playerItemIndex; }
  // The normalized scroll position, 1 at the top, at which the row at `index` is as near the middle as it can be.
  float RowScrollPosition(int index) const;
  bool IsRowInView(const WeeklyContestRankingItem& row) const;
  bool IsStickyRowShown(bool top) const;

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> listHolder = Bind("listHolder");
    Handle<ScrollView> scrollView = Bind("scrollView");
    Handle<Node> rowParent = Bind("rows");
    Handle<WeeklyContestRankingItem> topStickyRow = Attach<WeeklyContestRankingItem>("topStickyRow");
    Handle<WeeklyContestRankingItem> bottomStickyRow = Attach<WeeklyContestRankingItem>("bottomStickyRow");
    Handle<Node> jumpButtons = Bind("jumpButtons");
    Handle<Node> bottomArea = Bind("bottomArea");
    Handle<DevadButton> playButton = Bind("playButton");
    Handle<Text> playButtonText = Bind("playButton/label");
    Handle<DevadButton> infoButton = Bind("infoButton");
    Handle<Text> timerText = Bind("timer/label");
    Handle<Node> trophy = Bind("trophy");
    Handle<ParticleSystem> trophyParticle = Bind("trophyParticle");
  };

  void OnUpdate(float deltaTime) override;

  void ApplyBottomAreaLayout(bool show, bool pending);
  void SetRowCount(int count);
  void PlaceRows();
  float SlotY(int index) const;
  float ContentHeight(int count) const;
  float RowCenterOffset(float rowTopY) const;
  void ScrollToRowAtOnce(int index);

  void PlayRankUpAnimation(int lastRank, int newRank);
  void MoveRow(int from, int to);
  void UpdateStickyRows();
  void ShowStickyRow(WeeklyContestRankingItem& row, bool shown);

  void SnapToPlayer(Action onComplete);
  void PlaySlideOutAnimation(Action onComplete);
  std::vector<WeeklyContestRankingItem*> RowsInView() const;

  void Claim();
  void Continue();
  void AfterResult();

  const Parts _view;
  WeeklyContestLeaderboardProperties _properties;
  Handle<JumpButtons> _jumpButtons;
  // In display order; only the first `_rows.size()` of the pool are in use.
  std::vector<Handle<WeeklyContestRankingItem>> _rows;
  std::vector<Handle<WeeklyContestRankingItem>> _pool;
  std::optional<WeeklyContestUser> _playerUserData;
  int _playerItemIndex = -1;
  bool _isResultShown = false;
  bool _isTimerFinished = false;
  bool _isRankAnimating = false;
  bool _isSnappingToPlayer = false;
  bool _scrollEnabled = true;
  float _nextTimerTickTime = 0;
  float _clock = 0;
  // Owns the rank-up, the slides, the snap and the claim, so that a refresh can stop them all at once.
  Scope _motion;
  Tween _trophySequence;
};

}  // namespace loramel
