#include "events/competitive/versus/popups/versus_arena.h"

#include "core/prefs/player_prefs_manager.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "events/competitive/versus/popups/versus_main_popup.h"

namespace loramel {
namespace {

// From where a name centred under the player's picture ends to the seam in front of the "VS".
constexpr float USER_NAME_ROOM_TOWARDS_VS = 80;

}  // namespace

VersusArena::VersusArena(VersusMainPopupView& view)
    : _view(view), _userNameWidth(view.userNameText->GetNode().Width()) {}

void VersusArena::Reset(bool isResult, bool won) {
  _view.inviteRoot->SetActive(!isResult);
  _view.resultRoot->SetActive(isResult);
  _view.opponentReel->StopAndReset();
  ShowPlayer();

  _view.opponentFoundText->GetNode().SetActive(false);
  Text& headline = *_view.headlineText;
  headline.GetNode().SetActive(isResult);
  headline.SetAlpha(0);
  for (Image* pen : {_view.redPenImage.Get(), _view.bluePenImage.Get()}) {
    pen->GetNode().SetActive(true);
    pen->SetAlpha(1);
  }
  _view.centerGiftBox->SetActive(isResult && won);
  _view.centerGiftBox->SetScale(0);
  for (Node* side : {_view.userSideRect.Get(), _view.opponentSideRect.Get()}) side->SetScale(1);
  for (Image* overlay : {_view.userSideOverlay.Get(), _view.opponentSideOverlay.Get()}) overlay->SetAlpha(0);
  for (ParticleSystem* confetti : {_view.winConfettiLeft.Get(), _view.winConfettiRight.Get()}) confetti->StopAndClear();

  _view.infoTextSmall->GetNode().SetActive(!isResult);
  _view.infoTextSmall->SetAlpha(1);
  _view.infoTextBig->GetNode().SetActive(false);
  _view.progressBarsCanvasGroup->GetNode().SetActive(isResult);
  _view.progressBarsCanvasGroup->SetAlpha(1);
  for (Image* effect : {_view.playerBarShine.Get(), _view.opponentBarShine.Get(), _view.playerClashGlow.Get(),
                        _view.opponentClashGlow.Get()}) {
    VersusBarShineHelper::Hide(*effect);
  }
  _view.timerCanvasGroup->SetAlpha(1);
  _view.bottomInfoText->GetNode().SetActive(true);
  _view.bottomInfoText->SetAlpha(1);
}

void VersusArena::ShowOpponentKnown(bool known) {
  _view.opponentQuestionMarkText->KillTweens();
  _view.opponentQuestionMarkText->SetAlpha(known ? 0 : 1);
  _view.botAvatarImage->KillTweens();
  _view.botAvatarImage->SetAlpha(known ? 1 : 0);
}

void VersusArena::SetBars(float playerRatio) {
  const auto [player, opponent] = VersusMainPopup::BarWidths(playerRatio);
  _view.playerProgressBar->SetWidth(player);
  _view.opponentProgressBar->SetWidth(opponent);
}

void VersusArena::SetScores(int user, int bot) {
  _view.userScoreText->SetNumber(user);
  _view.botScoreText->SetNumber(bot);
}

void VersusArena::ShowPlayer() {
  _view.userNameText->SetText(PlayerPrefsManager::GetString(PlayerPrefKeys::PROFILE_NAME));
  _view.userAvatarImage->SetSprite(Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar());
  FitUserName();
}

// The name is centred under the picture. One that is wider keeps its outer edge where a centred one would end and
// grows towards the "VS"; beyond that room it ends in an ellipsis, at the size of the opponent's name.
void VersusArena::FitUserName() {
  Text& name = *_view.userNameText;
  const float wish = name.Measure(X_AXIS).preferred;
  const float width = std::clamp(wish, _userNameWidth, _userNameWidth + USER_NAME_ROOM_TOWARDS_VS);
  name.GetNode().SetWidth(width);
  name.GetNode().SetX(_view.userSideRect->Position().x + (width - _userNameWidth) / 2);
}

}  // namespace loramel
