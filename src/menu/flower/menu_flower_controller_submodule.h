#pragma once

#include "core/modules/submodule.h"
#include "menu/flower/flower_glow_control_script.h"
#include "menu/flower/flower_size_control_script.h"
#include "payloads/game_modes.h"

namespace loramel {

class DevadButton;
class FlowerSpriteService;
class MenuFlowerController;
class SectionService;
struct LevelToMenuParticleAnimationEndEvent;

struct MenuFlowerControllerSubmoduleProperties {
  Node& flower;
  Node& fullScreenCanvas;
  // Where a won flower flies.
  DevadButton& collectionButton;
  DevadButton& profileButton;
  // Whether the level that has ended reached a level-progress milestone.
  std::function<bool()> GetHasLevelProgressReward;
  // Exactly once after each level: the flower is done, or far enough for the menu to go on beside it.
  std::function<void(bool tapToSkip)> OnMenuTransitionAnimationsEnd;
  // Brings the buttons back after a change of section.
  std::function<void(bool tapToSkip)> MenuUIElementsInAction;
  Action OnCollectionButtonIndicatorOpened;
  Action OnLegendaryAvatarCollected;
};

// Decides how the home flower answers a finished level. It takes the orbs and counts the section's percentage up; then
// it may grow a stage, or be collected and make way for the next section. A tap skips the orbs.
class MenuFlowerControllerSubmodule final : public Submodule {
 public:
  explicit MenuFlowerControllerSubmodule(MenuFlowerControllerSubmoduleProperties properties);

  // Before the flower fades in behind a finished level.
  void InitializeFlowerSize() { _flowerSizeController.InitializeFlowerSize(); }
  void OnMenuStart(bool levelEnd, ProgressMode progressMode, bool tapToSkip);

 private:
  void OnReset() override;
  void OnDestroy() override;

  void ReadOutcome(bool levelEnd);
  void ShowSection(bool levelEnd);
  void UseParticlesOf(bool currentSection);
  SpritePtr GetGrownSprite() const;

  void OnOrbHit(const LevelToMenuParticleAnimationEndEvent& orb);
  void OnTapToSkip();
  void BeginReaction(bool tapToSkip);
  void Upgrade();
  void TellSequencer(bool tapToSkip = false);

  void OpenCollectPanel(const SpritePtr& nextSprite);
  void StartSectionTransition(const SpritePtr& nextSprite);
  void SwitchBackgroundAndSprite(const SpritePtr& sprite);
  void FlyClaimedFlower();

  MenuFlowerControllerSubmoduleProperties _properties;
  SectionService& _sections;
  FlowerSpriteService& _sprites;
  MenuFlowerController& _flower;
  FlowerGlowControlScript _flowerGlowController;
  FlowerSizeControlScript _flowerSizeController;

  SectionProgressEnum _flowerChangeState = SectionProgressEnum::NO_CHANGE;
  ProgressMode _progressMode = ProgressMode::DEFAULT;
  bool _hasReward = false;
  // Orbs that still arrive are ignored.
  bool _stopAnimations = true;
  bool _menuTransitionEndInvoked = false;
};

}  // namespace loramel
