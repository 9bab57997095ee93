/*
 * Turns the outcome of a level into the home flower's reaction. Starting the menu reads the
 * outcome and shows the section; then either the last orb or a tap leads to the upgrade, and a
 * shared flag keeps the two from both doing so. A grown stage plays its leap, while a completed
 * section goes through the collect panel, the closing mask, the swap of flower and background, and
 * the flight into a button. The menu sequencer is told at the point where it may go on, which
 * differs by outcome, and a second flag limits this to one call for each menu start.
 */
#include "menu/flower/menu_flower_controller_submodule.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "economy/sections/background_service.h"
#include "economy/sections/flower_sprite_service.h"
#include "economy/sections/section_service.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "menu/flower/flower_claim_animation.h"
#include "menu/flower/menu_flower_controller.h"
#include "menu/flower/section_transition_mask_controller.h"
#include "menu/opening_levels.h"
#include "payloads/feedback.h"
#include "payloads/level.h"
#include "popups/rewards/flower_collect_panel.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

constexpr float FIRST_STAGE_UP_DELAY = 0.1f;

}  // namespace

// The order of the members matters: `_properties` is filled first because the flower is added
// through it, and the glow and size scripts need the flower's image.
MenuFlowerControllerSubmodule::MenuFlowerControllerSubmodule(MenuFlowerControllerSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _sections(Service<SectionService>()),
      _sprites(Service<FlowerSpriteService>()),
      _flower(_properties.flower.Add<MenuFlowerController>()),
      _flowerGlowController(*_flower.view.flowerImage),
      _flowerSizeController(_flower.view.flowerImage->GetNode()) {
  Subscribe<LevelToMenuParticleAnimationEndEvent>(*this, &MenuFlowerControllerSubmodule::OnOrbHit);
  const OpeningLevels opening;
  if (!opening.AreOver()) {
    _flower.SetFlowerImageSprite(_sprites.GetMenuPreTutorialDisplaySprite());
  } else {
    _flower.SetFlowerImageSprite(opening.IsTutorialPhase() ? _sprites.GetMenuTutorialDisplaySprite()
                                                           : _sprites.GetDisplaySprite());
  }
}

void MenuFlowerControllerSubmodule::OnMenuStart(bool levelEnd, ProgressMode progressMode, bool tapToSkip) {
  // Orbs are awaited only after a level that wasn't skipped. In the other cases the flag is set
  // from the start and `OnOrbHit` returns at once.
  _stopAnimations = !levelEnd || tapToSkip;
  _menuTransitionEndInvoked = false;
  _progressMode = progressMode;
  _hasReward = _properties.GetHasLevelProgressReward();
  // Must precede `ShowSection`, which picks the petals by the outcome.
  ReadOutcome(levelEnd);
  ShowSection(levelEnd);
  if (tapToSkip) return OnTapToSkip();
  if (!levelEnd) return;

  Service<LevelEndTapToSkipService>().Arm(UntilReset(), [this] {
    // Tests and sets in one step. If the last orb has landed, the upgrade is already under way and
    // the tap does nothing; otherwise the flag shuts out the remaining orbs.
    if (std::exchange(_stopAnimations, true)) return;
    Fire<KillLevelEndOrbsEvent>();
    OnTapToSkip();
  });
}

void MenuFlowerControllerSubmodule::OnReset() {
  _stopAnimations = true;
  Service<LevelEndTapToSkipService>().Disarm();
  _flowerGlowController.ResetGlow();
  _flower.KillRunningAnimations();
  // The player may leave before the flower has grown.
  if (_flowerChangeState == SectionProgressEnum::STAGE_COMPLETE) _flower.SetFlowerImageSprite(GetGrownSprite());
}

void MenuFlowerControllerSubmodule::OnDestroy() {
  // The service may be gone by the time this is destroyed, hence the lookup that can come back
  // empty.
  if (auto* tapToSkip = FindService<LevelEndTapToSkipService>()) tapToSkip->Disarm();
}

void MenuFlowerControllerSubmodule::ReadOutcome(bool levelEnd) {
  _flowerChangeState = _sections.GetSectionProgressEnum();
  if (_progressMode == ProgressMode::LEGENDARY) {
    // A legendary flower has a single stage.
    if (_flowerChangeState == SectionProgressEnum::STAGE_COMPLETE) {
      // Counting it as a whole section sends the flower down the collecting path instead of the
      // stage-up one.
      _flowerChangeState = SectionProgressEnum::SECTION_COMPLETE;
    }
  } else if (const OpeningLevels opening; levelEnd && opening.IsTutorialPhase() && opening.HaveJustEnded()) {
    // Replaces whatever the section service reported, so the level that ends the tutorial phase
    // counts as a grown stage.
    _flowerChangeState = SectionProgressEnum::STAGE_COMPLETE;
  }
}

// A completed flower stays on show, with its own name and petals, until the iris has shut.
void MenuFlowerControllerSubmodule::ShowSection(bool levelEnd) {
  UseParticlesOf(_flowerChangeState != SectionProgressEnum::SECTION_COMPLETE);
  _flower.SetProgressData(OpeningLevels().IsTutorialPhase()
                              ? _sections.GetTutorialPhaseSectionProgressData()
                              : _sections.GetCurrentSectionProgressData(_progressMode == ProgressMode::LEGENDARY),
                          levelEnd);
  _flower.SetGlimmerShape(_sections.IsFirstStageBeforeFlowerChange());
  _flower.view.infoButton->SetFlowerName(_sections.GetMenuFlowerInfo().flowerName);
  _flower.view.infoButton->GetNode().SetPosition(_sections.GetMenuFlowerInfoButtonPosition(!levelEnd));
}

void MenuFlowerControllerSubmodule::UseParticlesOf(bool currentSection) {
  _flower.SetParticleSprites(_sprites.GetParticleTexture(currentSection),
                             _sprites.GetSingleFlowerParticleTexture(currentSection));
}

SpritePtr MenuFlowerControllerSubmodule::GetGrownSprite() const {
  return OpeningLevels().HaveJustEnded() ? _sprites.GetTutorialEndStageSprite() : _sprites.GetCurrentStageSprite();
}

void MenuFlowerControllerSubmodule::OnOrbHit(const LevelToMenuParticleAnimationEndEvent& orb) {
  if (_stopAnimations) return;
  // First and last are told by index and not by counting arrivals, so orb 0 has to land first and
  // the highest index last. The glow's step is set here, before the first increment below uses it.
  if (orb.currentIndex == 0) {
    Fire<FirstOrbHitSoundEvent>();
    _flowerGlowController.SetParticleCount(orb.particleCount);
    _flower.FirstOrbHit();
    BeginReaction(/*tapToSkip=*/false);
  }
  _flowerGlowController.IncrementGlowAmount();
  // With 5 orbs, the third has index 2 and gives 3 / 5 = 0.6, which scales the flower to 0.96 +
  // 0.04 * 0.6 = 0.984.
  _flowerSizeController.IncreaseSize(static_cast<float>(orb.currentIndex + 1) / static_cast<float>(orb.particleCount));
  if (orb.currentIndex + 1 < orb.particleCount) return;

  // Set before the upgrade, so that a late tap can't start a second one.
  _stopAnimations = true;
  Service<LevelEndTapToSkipService>().Disarm();
  Upgrade();
}

// Jumps to the state the orbs would have led to. If some had landed before the tap,
// `BeginReaction` runs a second time, but `TellSequencer` lets only the first call through.
void MenuFlowerControllerSubmodule::OnTapToSkip() {
  _flower.SetLastProgressInstant();
  _flowerSizeController.IncreaseSize(1);
  BeginReaction(/*tapToSkip=*/true);
  Upgrade();
}

// Lets the menu go on early where nothing stands in the way. A completed section is left out, as
// its sequencer call waits for `FlyClaimedFlower`. A growing stage that comes with a gift waits
// for the callback of its leap.
void MenuFlowerControllerSubmodule::BeginReaction(bool tapToSkip) {
  if (_flowerChangeState == SectionProgressEnum::SECTION_COMPLETE) return;
  _flower.view.glimmer->Play();
  // The gift's panel would cover a flower that is still growing.
  if (_flowerChangeState != SectionProgressEnum::STAGE_COMPLETE || !_hasReward) TellSequencer(tapToSkip);
}

void MenuFlowerControllerSubmodule::Upgrade() {
  _flowerGlowController.ResetGlow();
  const OpeningLevels opening;
  // For a completed section this is the next flower's picture. It's passed along through the panel
  // and the transition, and is shown only when the mask has closed.
  const SpritePtr sprite = GetGrownSprite();
  if (_flowerChangeState == SectionProgressEnum::SECTION_COMPLETE) {
    _flower.SetupFlowerForAnimations();
    _flower.PlayClaimFlowerAnimation([this, sprite] { OpenCollectPanel(sprite); });
  } else if (_flowerChangeState == SectionProgressEnum::STAGE_COMPLETE && opening.AreOver()) {
    // If `BeginReaction` has already told the sequencer, this callback changes nothing.
    _flower.PlayStageUpAnimation(
        sprite, [this] { TellSequencer(); }, opening.HaveJustEnded() ? FIRST_STAGE_UP_DELAY : 0);
  } else {
    // Reached when nothing changed, or when a stage was completed before the opening levels were
    // over. The flower has no leap to wait for then.
    TellSequencer();
  }
}

void MenuFlowerControllerSubmodule::TellSequencer(bool tapToSkip) {
  // `OnMenuStart` clears the flag. The first call decides which `tapToSkip` the sequencer gets,
  // and later ones are dropped.
  if (!std::exchange(_menuTransitionEndInvoked, true)) _properties.OnMenuTransitionAnimationsEnd(tapToSkip);
}

void MenuFlowerControllerSubmodule::OpenCollectPanel(const SpritePtr& nextSprite) {
  _flower.view.glimmer->Play();
  // Stays hidden through the panel and the transition, until `SwitchBackgroundAndSprite` turns it
  // on again.
  _flower.view.infoButton->GetNode().SetActive(false);
  _flowerGlowController.StartGlowSequence();

  const FlowerInfoData flower = _sections.GetCompletedSectionFlowerInfo();
  const Insets& safeArea = Scene::Get().SafeAreaInsets();
  const auto onCollected = [this, nextSprite] {
    StartSectionTransition(nextSprite);
    _flowerGlowController.StopGlowSequence();
  };
  OpenPopup<FlowerCollectPanel>({.flowerName = flower.flowerName,
                                 .flowerDescription = flower.flowerDescription,
                                 .OnCloseAction = WhileAlive(onCollected),
                                 .bottomInset = safeArea.bottom,
                                 .topInset = safeArea.top});
}

// Divides the change over the mask's phases. Picture and background are swapped while it's closed,
// the glimmer starts as it opens, and the buttons return once their area is visible. The won
// flower sets off only after a further interval, since it flies into one of those buttons.
void MenuFlowerControllerSubmodule::StartSectionTransition(const SpritePtr& nextSprite) {
  const auto bringButtonsBack = [this](float interval, bool tapToSkip) {
    _properties.MenuUIElementsInAction(tapToSkip);
    Delay(UntilReset(), interval, [this] { FlyClaimedFlower(); });
  };
  Instantiate(SectionTransitionMaskController::TEMPLATE, _properties.fullScreenCanvas)
      .Add<SectionTransitionMaskController>(SectionTransitionProperties{
          .OnMaskClosedAction = [this, nextSprite] { SwitchBackgroundAndSprite(nextSprite); },
          .OnMaskOpenStartAction = [this] { _flower.view.glimmer->Play(); },
          .OnPlayButtonAreaVisible = bringButtonsBack});
}

void MenuFlowerControllerSubmodule::SwitchBackgroundAndSprite(const SpritePtr& sprite) {
  // Comes first, to finish the old flower's leap, clear its particles and drop it back from above
  // the panel before the next one takes its place.
  _flower.ResetFlowerImage();
  _flower.SetFlowerImageSprite(sprite);
  _flower.SetGlimmerShape(_sections.IsFirstStageAfterFlowerChange());
  UseParticlesOf(/*currentSection=*/true);

  MenuFlowerInfoButtonController& infoButton = *_flower.view.infoButton;
  infoButton.SetFlowerName(_sections.GetCurrentSectionFlowerInfo().flowerName);
  infoButton.GetNode().SetPosition(_sections.GetMenuFlowerInfoButtonPosition(/*current=*/true));
  infoButton.GetNode().SetActive(true);
  Service<BackgroundService>().OnBackgroundTransition();
}

void MenuFlowerControllerSubmodule::FlyClaimedFlower() {
  // Told before the flight, so the menu goes on while the flower is still in the air.
  TellSequencer();
  const bool isAvatar = _progressMode == ProgressMode::LEGENDARY;
  DevadButton& button = isAvatar ? _properties.profileButton : _properties.collectionButton;
  const auto fly = isAvatar ? FlowerAvatarClaimAnimation : FlowerClaimAnimation;
  // `button` is itself a reference, so the capture still reaches the real button after this
  // function has returned.
  fly(_sprites.GetDisplaySprite(), button.GetNode(), [this, &button, isAvatar] {
    button.BubbleAnimation();
    Invoke(isAvatar ? _properties.OnLegendaryAvatarCollected : _properties.OnCollectionButtonIndicatorOpened);
  });
}

}  // namespace loramel
