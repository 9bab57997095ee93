#pragma once

#include "level/header/game_level_info_header_shine_animation_controller.h"
#include "level/screen/play_component_holder.h"
#include "level/screen/play_ui_holder.h"

namespace loramel {

// The rectangles and faders of the daily screen.
struct DailyComponentHolder : PlayComponentHolder {
  using PlayComponentHolder::PlayComponentHolder;
  Handle<Node> authorPlate = Bind("authorPlate");
  Handle<GameLevelInfoHeaderShineAnimationController> levelInfoHeaderShineAnimationController =
      Attach<GameLevelInfoHeaderShineAnimationController>("authorPlate");
};

// Its texts and buttons. The date stands where a level has its number.
struct DailyUIHolder : PlayUIHolder {
  using PlayUIHolder::PlayUIHolder;
  Handle<Text> levelQuoteText = Bind("levelQuoteText");
  Handle<Text> authorText = Bind("authorText");
};

}  // namespace loramel
