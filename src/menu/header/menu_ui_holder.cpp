/*
 * Attaches the event buttons' scripts to their nodes, in the constructor's body because each call
 * also appends to `eventButtons`, which must exist by then. The order of the calls is the order of
 * that list.
 */
#include "menu/header/menu_ui_holder.h"

#include "events/competitive/versus/button/versus_event_button_script.h"
#include "events/daily_tasks/daily_task_button_script.h"
#include "events/spin_wheel/spin_wheel_button_script.h"
#include "events/weekend/weekend_event_button_script.h"
#include "events/word_master/daily_word_master_quest_button_script.h"

namespace loramel {

MenuUIHolder::MenuUIHolder(Node& homePage) : View(homePage) {
  dailyWordMasterQuestButtonScript = AttachEventButton<DailyWordMasterQuestButtonScript>("dailyWordMasterQuestButton");
  dailyTaskButtonScript = AttachEventButton<DailyTaskButtonScript>("dailyTaskButton");
  // Reached only through `eventButtons`; it has no handle of its own.
  AttachEventButton<WeekendEventButtonScript>("weekendEventButton");
  spinWheelButtonScript = AttachEventButton<SpinWheelButtonScript>("spinWheelButton");
  versusEventButtonScript = AttachEventButton<VersusEventButtonScript>("versusProgressButton");
}

}  // namespace loramel
