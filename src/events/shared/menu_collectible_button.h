#pragma once

#include "core/prefs/player_pref_keys.h"
#include "events/shared/event_button_animations.h"
#include "events/shared/menu_event_button.h"
#include "events/shared/reward_track.h"

namespace loramel {

// The button of an event in which the player collects things along a reward track. It counts and fills towards the
// next reward, and asks for a claim once that is reached. The derived class decides when it is shown.
class MenuCollectibleButton : public MenuEventButton {
 public:
  bool HasGain() const override { return Progress() > ShownProgress(); }
  void ItemGainAnimation() override;

 protected:
  // The second key holds the progress that the button has shown.
  MenuCollectibleButton(Node& node, PlayerPrefKeys progressKey, PlayerPrefKeys shownProgressKey);

  virtual const RewardTrack& Track() const = 0;
  // Whether this much progress would have reached a reward that is not yet claimed.
  virtual bool IsClaimAvailable(int progress) const = 0;
  virtual void OnItemHit() const = 0;

  // These show the button at once, with all progress counted as seen.
  void ShowProgress();
  // The count and the fill of the current tier, even when a reward waits to be claimed.
  void ShowProgressPlate();
  // The derived class writes the plate's text.
  void ShowCompleted();

  const MenuCollectibleHolderProperties _holder;
  EventButtonAnimations _animations;

 private:
  int Progress() const;
  int ShownProgress() const;
  void MarkProgressShown();
  void SetCounter(int count, int size);

  PlayerPrefKeys _progressKey;
  PlayerPrefKeys _shownProgressKey;
};

}  // namespace loramel
