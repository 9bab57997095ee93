/*
 * Slides a card with the duel's standings into view, runs its bars and counters from the last seen
 * scores to the present ones, and grows, shrinks or closes it on a tap. Opening draws the last
 * seen scores at once; after the slide, a comparison with the duel's present scores decides
 * whether SetBars animates a change. The displayed scores carry the state between these two steps,
 * and the offline flag set on opening skips the second. The top row is reported as covered on
 * opening and resizing, and released when the popup has closed or is destroyed.
 */
#include "events/competitive/versus/popups/versus_progress_popup.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "events/competitive/versus/sequences/versus_join_sequence.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/competitive.h"
#include "payloads/feedback.h"
#include "payloads/menu.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

// The names wait for the panel to have nearly finished growing.
constexpr float NAME_FADE_IN_DELAY = VersusProgressPopup::EXPAND_DURATION - VersusProgressPopup::NAME_FADE_IN_DURATION;
// Room on either side of the notice's words.
constexpr float NO_INTERNET_TEXT_PADDING = 16;

VersusEventManager& Duel() { return Service<VersusEventManager>(); }

// In double, which holds every int: a float rounds the largest score up past what an int holds.
int CountAt(int from, int to, float t) {
  // Rounds to the nearest whole number: from 10 to 13 at t = 0.5 gives 11.5 and shows 12. At t = 1
  // the lerp returns its end exactly, so the counter stops on the true score.
  return static_cast<int>(std::lround(std::lerp(static_cast<double>(from), static_cast<double>(to), double{t})));
}

}  // namespace

// Each bar keeps its minimum width and takes its share of the remaining 575. Scores of 3 and 1
// give 215 + 575 * 0.75 = 646.25 and 215 + 575 * 0.25 = 358.75. With no negative score the two
// widths add up to 1005, so the seam moves while the track stays full.
std::pair<float, float> VersusProgressPopup::BarWidths(int user, int bot) {
  // The opponent's score may be the largest int.
  const int64_t sum = int64_t{user} + bot;
  const auto width = [](float ratio) {
    return PLAYER_PROGRESS_MIN_WIDTH + (PLAYER_PROGRESS_MAX_WIDTH - PLAYER_PROGRESS_MIN_WIDTH) * Clamp01(ratio);
  };
  // Without this, 0 to 0 would divide zero by zero. Both bars get 502.5 instead.
  if (sum <= 0) return {width(0.5f), width(0.5f)};
  return {width(static_cast<float>(user) / static_cast<float>(sum)),
          width(static_cast<float>(bot) / static_cast<float>(sum))};
}

void VersusProgressPopup::Initialize() {
  _view.expandButton->AddListener(*this, &VersusProgressPopup::OnExpandClicked);
  _view.wholeScreenButton->onClick.Subscribe(*this, [this] { OnWholeScreenClicked(); });
}

void VersusProgressPopup::Open() {
  SubscribeToTimer();
  RefreshTimer();

  // A layout sequence still running would go on overwriting the positions and sizes that
  // ApplyLayout sets here.
  _layoutSequence.Kill();
  ApplyLayout(SMALL);
  _view.userNameText->GetNode().SetActive(false);
  _view.botNameText->GetNode().SetActive(false);
  VersusBarShineHelper::Hide(*_view.playerBarShine);
  VersusBarShineHelper::Hide(*_view.opponentBarShine);

  _isExpanded = false;
  // Set for both cases rather than just turned off, because OnWholeScreenClicked disables the two
  // buttons and a later opening has to give them back.
  _view.expandButton->SetInteractable(!_properties.autoPlay);
  _view.wholeScreenButton->SetInteractable(!_properties.autoPlay);

  _nameFadeTween.Kill();
  _view.userNameText->SetAlpha(0);
  _view.botNameText->SetAlpha(0);
  _view.userNameText->SetText(PlayerPrefsManager::GetString(PlayerPrefKeys::PROFILE_NAME));
  _view.userAvatarImage->SetSprite(Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar());
  ShowOpponent();
  ShowScores();
}

void VersusProgressPopup::SubscribeToTimer() {
  // Open may run again before the closing has finished, and a second pair of handlers would then
  // do the work twice. OnClosingAnimationComplete clears the flag together with the subscriptions.
  if (std::exchange(_isTimerSubscribed, true)) return;
  Subscribe<VersusEventTimeChangeEvent>(_timer, [this] { RefreshTimer(); });
  Subscribe<VersusEventFinishEvent>(_timer, [this] { _view.timerText->SetKey("buttonFinishedText"); });
}

// Open calls this directly so that the label is right at once, without waiting for the next time
// change event.
void VersusProgressPopup::RefreshTimer() {
  const VersusEventManager& duel = Duel();
  if (duel.IsMatchTimeEnded()) {
    _view.timerText->SetKey("buttonFinishedText");
  } else {
    _view.timerText->SetText(ToCounterFormatWithTag(duel.GetTimeRemaining()));
  }
}

// Without a current opponent the name is empty and the avatar falls back to id 0, which replaces
// whatever an earlier opening left there.
void VersusProgressPopup::ShowOpponent() {
  const std::optional<VersusBotData> bot = Duel().GetCurrentBot();
  _view.botNameText->SetText(bot ? bot->userName : std::string());
  _view.opponentAvatarImage->SetSprite(Service<ProfileAvatarManager>().GetBotAvatar(bot ? bot->avatarId : 0));
}

// Draws the starting point of the animation. Offline it returns before the last seen scores are
// touched, so this visit does not use up a gain that the player could not see.
void VersusProgressPopup::ShowScores() {
  _isOffline = !Service<ConnectivityService>().CheckNetworkStatus();
  _view.noInternetHolder->SetActive(_isOffline);
  for (Node* shown : {&_view.userScoreText->GetNode(), &_view.botScoreText->GetNode(), &*_view.playerProgressBar,
                      &*_view.opponentProgressBar}) {
    shown->SetActive(!_isOffline);
  }
  if (_isOffline) {
    Text& notice = *_view.noInternetText;
    notice.SetKey("wordDuelNoInternetText");
    // The key has to be set first, since the plate is measured from the words it will hold: their
    // width plus 32.
    _view.noInternetTextRectTransform->SetWidth(notice.GetPreferredSize().x + 2 * NO_INTERNET_TEXT_PADDING);
    return;
  }
  VersusEventManager& duel = Duel();
  // The old scores must be read before UpdateLastSeenScores. The other way round, the bars would
  // start at the end and OnOpeningAnimationComplete would find nothing to animate.
  SetBars(duel.GetLastSeenUserScore(), duel.GetLastSeenBotScore(), true, nullptr);
  duel.UpdateLastSeenScores();
}

void VersusProgressPopup::AnimateOpening(Action onComplete) {
  CoverTopRow(true, MAIN_BG_MIN_HEIGHT);
  Node& background = *_view.bgRectTransform;
  background.SetScale(1);
  // Starts one card height above its anchor. For the small layout that is a slide from 360 to -40.
  background.SetY(background.Height());
  background.MoveY(ON_SCREEN_Y, OPEN_CLOSE_DURATION)
      .With(Ease::OUT_BACK)
      .OwnedBy(Phase())
      .OnComplete(std::move(onComplete));
}

// With autoPlay the buttons are off, so each way out of this method has to lead to CloseAfterHold,
// or the card would stay on screen.
void VersusProgressPopup::OnOpeningAnimationComplete() {
  if (_isOffline) {
    if (_properties.autoPlay) CloseAfterHold();
    return;
  }
  const VersusEventManager& duel = Duel();
  const int user = duel.GetUserScore();
  const int bot = duel.GetBotScore();
  if (user == _displayedUserScore && bot == _displayedBotScore) {
    if (_properties.autoPlay) CloseAfterHold();
    return;
  }
  SetBars(user, bot, false, Phase().WhileAlive([this] {
    if (_properties.autoPlay) CloseAfterHold();
  }));
}

void VersusProgressPopup::CloseAfterHold() {
  Delay(Phase(), AUTO_HOLD_SECONDS, [this] { ClosePopup(); });
}

// The instant form sets widths, numbers and displayed scores in one go. The animated form starts
// from what is on screen and records the new scores when it ends, so DisplayedScores gives the old
// pair until then.
void VersusProgressPopup::SetBars(int user, int bot, bool instant, Action onComplete) {
  Node& player = *_view.playerProgressBar;
  Node& opponent = *_view.opponentProgressBar;
  const auto [playerWidth, opponentWidth] = BarWidths(user, bot);
  if (instant) {
    player.SetWidth(playerWidth);
    opponent.SetWidth(opponentWidth);
    _view.userScoreText->SetNumber(user);
    _view.botScoreText->SetNumber(bot);
    _displayedUserScore = user;
    _displayedBotScore = bot;
    VersusBarShineHelper::Hide(*_view.playerBarShine);
    VersusBarShineHelper::Hide(*_view.opponentBarShine);
    return Invoke(onComplete);
  }

  const int fromUser = _displayedUserScore;
  const int fromBot = _displayedBotScore;
  // The gains are compared, not the totals: from 10:20 to 14:21 the player gained 4 against 1 and
  // gets the shine while still behind. Equal gains leave both sides dark.
  const bool playerGains = user - fromUser > bot - fromBot;
  const bool opponentGains = bot - fromBot > user - fromUser;
  _seamParticleHelper.Play(*_view.seamParticle, player, opponent);
  for (const auto& [shine, gains] :
       {std::pair{_view.playerBarShine.Get(), playerGains}, std::pair{_view.opponentBarShine.Get(), opponentGains}}) {
    if (gains) {
      VersusBarShineHelper::Flash(*shine);
    } else {
      VersusBarShineHelper::Hide(*shine);
    }
  }
  Fire(VersusSoundEvent{SoundType::PVP_BAR_INCREASE});

  // Read before the tween starts, because it changes these widths itself on its way.
  const float fromPlayerWidth = player.Width();
  const float fromOpponentWidth = opponent.Width();
  // One value from 0 to 1 drives the bars, the numbers and the seam particles, which keeps them in
  // step.
  TweenValue(player, 0.0f, 1.0f, PROGRESS_ANIM_DURATION,
             [=, this](float t) {
               _view.playerProgressBar->SetWidth(Lerp(fromPlayerWidth, playerWidth, t));
               _view.opponentProgressBar->SetWidth(Lerp(fromOpponentWidth, opponentWidth, t));
               _view.userScoreText->SetNumber(CountAt(fromUser, user, t));
               _view.botScoreText->SetNumber(CountAt(fromBot, bot, t));
               _seamParticleHelper.Follow(*_view.seamParticle, *_view.playerProgressBar, *_view.opponentProgressBar);
             })
      .With(Ease::LINEAR)
      .OwnedBy(Phase())
      .OnComplete([this, user, bot, onComplete = std::move(onComplete)] {
        _displayedUserScore = user;
        _displayedBotScore = bot;
        _seamParticleHelper.Stop(*_view.seamParticle);
        VersusBarShineHelper::Hide(*_view.playerBarShine);
        VersusBarShineHelper::Hide(*_view.opponentBarShine);
        Invoke(onComplete);
      });
}

void VersusProgressPopup::OnExpandClicked() {
  if (_isExpanded) {
    FadeNames(false);
    PlayLayout(SMALL);
  } else {
    PlayLayout(BIG);
    FadeNames(true);
  }
  _isExpanded = !_isExpanded;
}

// Both buttons go off first, so a second tap during the slide out cannot ask for another close.
void VersusProgressPopup::OnWholeScreenClicked() {
  _view.expandButton->SetInteractable(false);
  _view.wholeScreenButton->SetInteractable(false);
  ClosePopup();
}

void VersusProgressPopup::FadeNames(bool in) {
  // A fade out left running would switch the names off in the middle of a new fade in.
  _nameFadeTween.Kill();
  Text& user = *_view.userNameText;
  Text& bot = *_view.botNameText;
  if (in) {
    user.SetAlpha(0);
    bot.SetAlpha(0);
    // The wait is 0.35 - 0.15 = 0.2 seconds, so the names reach full alpha just as the panel
    // reaches its size.
    _nameFadeTween = Sequence(*this)
                         .Wait(NAME_FADE_IN_DELAY)
                         .Call([this] {
                           _view.userNameText->GetNode().SetActive(true);
                           _view.botNameText->GetNode().SetActive(true);
                         })
                         .Append(user.Fade(1, NAME_FADE_IN_DURATION))
                         .Join(bot.Fade(1, NAME_FADE_IN_DURATION));
  } else {
    _nameFadeTween = Sequence(*this)
                         .Append(user.Fade(0, NAME_FADE_OUT_DURATION))
                         .Join(bot.Fade(0, NAME_FADE_OUT_DURATION))
                         .Call([this] {
                           // Switched off after the fade, since doing it earlier would cut the
                           // fade short.
                           _view.userNameText->GetNode().SetActive(false);
                           _view.botNameText->GetNode().SetActive(false);
                         });
  }
}

// Moves the same seven values that ApplyLayout sets at once; a field added to VersusProgressLayout
// has to go into both. The tweens start from the present values, so a tap halfway turns the panel
// round without a jump.
void VersusProgressPopup::PlayLayout(const VersusProgressLayout& layout) {
  CoverTopRow(true, layout.bgHeight);
  _layoutSequence.Kill();
  const float seconds = EXPAND_DURATION;
  _layoutSequence = Sequence(*this)
                        .Append(_view.playerProfileHolder->ScaleTo(layout.playerScale, seconds))
                        .Join(_view.opponentProfileHolder->ScaleTo(layout.opponentScale, seconds))
                        .Join(_view.penHolder->ScaleTo(layout.penScale, seconds))
                        .Join(_view.progressHolder->Move(layout.progressPosition, seconds))
                        .Join(_view.timerHolder->Move(layout.timerPosition, seconds))
                        .Join(HeightTo(*_view.bgRectTransform, layout.bgHeight, seconds))
                        .Join(_view.chevron->RotateTo(layout.chevronRotation, seconds));
  _layoutSequence.With(Ease::OUT_BACK);
}

void VersusProgressPopup::ApplyLayout(const VersusProgressLayout& layout) {
  _view.playerProfileHolder->SetScale(layout.playerScale);
  _view.opponentProfileHolder->SetScale(layout.opponentScale);
  _view.penHolder->SetScale(layout.penScale);
  _view.progressHolder->SetPosition(layout.progressPosition);
  _view.timerHolder->SetPosition(layout.timerPosition);
  _view.bgRectTransform->SetHeight(layout.bgHeight);
  _view.chevron->SetRotation(layout.chevronRotation);
}

void VersusProgressPopup::AnimateClosing(Action onComplete) {
  Node& background = *_view.bgRectTransform;
  // Uses the present height, so an enlarged card moves up by 471 rather than 360 and leaves the
  // screen completely.
  background.MoveY(background.Height(), OPEN_CLOSE_DURATION)
      .With(Ease::IN_BACK)
      .OwnedBy(Phase())
      .OnComplete(std::move(onComplete));
}

void VersusProgressPopup::OnClosingAnimationComplete() {
  _timer.CancelAll();
  _isTimerSubscribed = false;
  CoverTopRow(false, MAIN_BG_MIN_HEIGHT);
  Popup::OnClosingAnimationComplete();
}

// Covers a popup that is taken down without its closing animation. After a normal close the row is
// already released, and CoverTopRow then does nothing.
void VersusProgressPopup::OnDestroy() {
  _timer.CancelAll();
  CoverTopRow(false, MAIN_BG_MIN_HEIGHT);
  Popup::OnDestroy();
}

// The bus may have gone before a popup that the closing game takes down.
void VersusProgressPopup::CoverTopRow(bool covers, float height) {
  // Just a repeated release is dropped. A repeated cover still goes out, because the card may have
  // a new height.
  if (std::exchange(_coversTopRow, covers) == covers && !covers) return;
  if (EventBus* bus = FindService<EventBus>()) bus->Fire(TopRowCoveredEvent{covers, AreaWhenDown(height)});
}

// Where the card will lie, whether it is still sliding or growing there.
Rect VersusProgressPopup::AreaWhenDown(float height) {
  // Puts the card in its final place, measures it and puts it back within one call, so a slide or
  // resize under way continues from where it was.
  Node& background = *_view.bgRectTransform;
  const float y = background.Position().y;
  const float shownHeight = background.Height();
  background.SetY(ON_SCREEN_Y);
  background.SetHeight(height);
  const Rect area = background.WorldBounds();
  background.SetY(y);
  background.SetHeight(shownHeight);
  return area;
}

void VersusProgressPopupOpener::OpenProgressPopup(bool autoPlay, Action onClose) {
  OpenPopup<VersusProgressPopup>({.autoPlay = autoPlay}, std::move(onClose));
}

}  // namespace loramel
