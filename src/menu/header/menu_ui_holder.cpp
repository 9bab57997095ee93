#include "menu/header/menu_ui_holder.h"

#include "events/competitive/contest/buttons/weekly_contest_button.h"
#include "events/daily_tasks/daily_task_button_script.h"
#include "events/spin_wheel/spin_wheel_button_script.h"
#include "events/weekend/weekend_event_button_script.h"
#include "events/word_master/daily_word_master_quest_button_script.h"

namespace loramel {

MenuUIHolder::MenuUIHolder(Node& homePage) : View(homePage) {
  dailyWordMasterQuestButtonScript = AttachEventButton<DailyWordMasterQuestButtonScript>("dailyWordMasterQuestButton");
  dailyTaskButtonScript = AttachEventButton<DailyTaskButtonScript>("dailyTaskButton");
  AttachEventButton<WeekendEventButtonScript>("weekendEventButton");
  weeklyContestButton = AttachEventButton<WeeklyContestButton>("weeklyContestButton");
  spinWheelButtonScript = AttachEventButton<SpinWheelButtonScript>("spinWheelButton");
}

}  // namespace loramel
