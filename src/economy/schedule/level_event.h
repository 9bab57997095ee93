#pragma once

namespace loramel {

// Something that opens or is shown at a certain level of the main sequence.
enum class LevelEvent {
  // The level slides straight into the next one.
  CONTINUOUS,
  // The game starts on this level instead of the menu.
  BYPASS_MENU,
  TUTORIAL_HARD_SWIPE,
  TUTORIAL_SOFT_SWIPE,
  TUTORIAL_HINT,
  TUTORIAL_SECONDHINT,
  TUTORIAL_SHUFFLE,
  NOAD_POPUP,
  RATEUS,
  HARD,
  DAILY,
  BANNER,
  INTERSTITIAL,
  REWARDED_VIDEO,
  INGAME_REWARDED,
  NOTIFICATION_POPUP,
  WELCOME_GIFT_POPUP,
  DAILY_WORD_MASTER,
  DAILY_TASK,
  WEEKEND_EVENT,
  SPINWHEEL,
};

}  // namespace loramel
