/*
 * Shows the prize line with a gift picture inside its text and opens a reward balloon over that
 * picture on a tap. Initialize fills in the line and leaves the balloon shut; SetBalloonEnabled
 * then decides whether taps count. `_balloonOpen` is what the tap, the per-frame check and the
 * disabling go by, so that each opens or closes the balloon just once.
 */
#include "events/competitive/versus/popups/versus_gift_box_item.h"

#include "core/localization/devad_localization.h"
#include "core/services/event_bus.h"
#include "engine/input/input.h"
#include "engine/text/font_library.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float BALLOON_SIDE_OFFSET = 50;
constexpr std::string_view GIFT_PICTURE = "icons/gift_gold";

}  // namespace

VersusGiftBoxItem::VersusGiftBoxItem(Node& node) : Component(node), _view(node) {
  FontLibrary& fonts = FontLibrary::Get();
  // The font library is shared, so a later item finds the picture under its name and does not add
  // it again.
  if (!fonts.TryGetInlineSprite(GIFT_SPRITE_NAME)) {
    fonts.AddInlineSprite(std::string(GIFT_SPRITE_NAME), {.picture = std::string(GIFT_PICTURE), .size = Vec2(1.3f)});
  }
  SetWantsUpdates(true);
}

void VersusGiftBoxItem::Initialize(const RewardInfo& rewardInfo) {
  _rewardInfo = rewardInfo;
  RewardBalloonController& balloon = *_view.rewardBalloonController;
  // The first call sets the balloon up with its button callback and placement; later calls, one
  // for each invitation shown, only exchange the rewards.
  if (std::exchange(_initialized, true)) {
    balloon.EditRewardContainer(rewardInfo);
  } else {
    balloon.Initialize(
        rewardInfo, [this](bool interactable) { _view.giftBoxButton->SetInteractable(interactable); },
        RewardBallonVerticalLocation::UP, RewardBalloonHorizontalLocation::LEFT, BALLOON_SIDE_OFFSET);
  }
  _view.giftBoxText->SetText(Localize("wordDuelPrizeText", fmt::format("<sprite name={}>", GIFT_SPRITE_NAME)));
  balloon.GetNode().SetActive(false);
  _balloonOpen = false;
  // The old subscription goes first, so that repeated calls leave one listener.
  _tap.Cancel();
  _tap = _view.giftBoxButton->onClick.Subscribe(*this, [this] { OnGiftBoxClicked(); });
}

void VersusGiftBoxItem::SetBalloonEnabled(bool enabled) {
  isRewardBalloonActive = enabled;
  if (!enabled && std::exchange(_balloonOpen, false)) _view.rewardBalloonController->BalloonClosingAnimation();
}

void VersusGiftBoxItem::OnGiftBoxClicked() {
  if (!isRewardBalloonActive || _balloonOpen) return;
  _balloonOpen = true;
  Fire<ButtonClickSoundEvent>();
  PlaceBalloon();
  _view.rewardBalloonController->BalloonOpeningAnimation();
}

// The text may wrap or change its order in another language, so the gift is looked for anew.
void VersusGiftBoxItem::PlaceBalloon() {
  Text& text = *_view.giftBoxText;
  text.GetNode().RebuildLayout();
  const auto characters = text.GetCharacters();
  const auto gift = std::ranges::find_if(characters, [](const TextCharacter& c) { return c.isVisible && c.isSprite; });
  // Without a visible gift in the text the balloon still opens, at the place it had before.
  if (gift == characters.end()) return;

  Node& balloon = _view.rewardBalloonController->GetNode();
  balloon.SetWorldPosition(text.GetNode().ToWorld(gift->bounds.Center()));
  // The lift is added to the local position that the world position has just produced, so the
  // order matters: a local y of 100 becomes 320.
  balloon.SetY(balloon.Position().y + BALLOON_LOCAL_Y_OFFSET);
}

// The balloon closes itself at the next press; this only keeps count, so that the press does not reopen it.
void VersusGiftBoxItem::OnUpdate(float) {
  if (!isRewardBalloonActive || !_balloonOpen) return;
  if (Input::GetPointer().phase != PointerPhase::BEGAN) return;
  Fire<ButtonClickSoundEvent>();
  _balloonOpen = false;
  _view.rewardBalloonController->BalloonClosingAnimation();
}

}  // namespace loramel
