#pragma once

namespace loramel {

// What the menu is busy with, which decides what takes input.
enum class MenuState {
  NOT_INITIALIZED,
  ANIMATION,
  IDLE,
  POPUP,
  // The pager moves between pages.
  PAGE_SCROLL,
  SHOP_SCROLL,
  EXPLORE_SCROLL,
  COLLECTION_SCROLL,
  // The menu is being left for a level or the daily puzzle, or is hidden behind one.
  LEVEL_ENTER,
  // The play button is showing itself after a level, and can already be pressed.
  PLAY_BUTTON,
  DAILY_SCROLL,
};

}  // namespace loramel
