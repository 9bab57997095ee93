/*
 * Checks what the menu buttons of two events show when they pop in while a reward is waiting. The
 * managers are registered and given progress first, because the buttons take their state from
 * them. Each button then starts hidden, appears with its plain plate, and turns to the claim plate
 * once it is initialized again.
 */
#include "engine/templates/template_library.h"
#include "events/daily_tasks/daily_task_button_script.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "events/word_master/daily_word_master_quest_button_script.h"
#include "events/word_master/daily_word_master_quest_manager.h"
#include "payloads/level.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

class EventButtonTest : public LiveEventFixture {
 protected:
  // The menu keeps the button of an event that opens during a level hidden until its buttons are back.
  template <class Button>
  Button& HiddenButton(std::string_view templateName) {
    // The node is switched off before the script is added, so the script begins its life on a
    // hidden button.
    Node& node = Instantiate(templateName, Stage());
    node.SetActive(false);
    return node.Add<Button>();
  }
  static bool IsShown(const MenuEventButton& button, std::string_view part) {
    // This reads the part's own flag, so a hidden parent does not change the answer.
    return View(button.GetNode()).NodeAt(part).IsActiveSelf();
  }
};

TEST_F(EventButtonTest, AButtonThatPopsInShowsItsPlainPlateEvenWhileARewardWaits) {
  SetRemote(RC::daily_task_parameter_v3,
            R"({"isActive":1,"phases":{"0":{"task_progress":"1-WORD,2-LEVEL","task_coin_rewards":"20,30",
                "phase_reward":"c|5"}}})");
  SetRemote(RC::daily_word_master_quest_parameters_v2, R"({"isActive":1,"rewardProgress":"10-c|20,25-c|30"})");
  // Both events get a waiting reward: one task is filled here, and the twelve words below pass the
  // first tier at 10.
  RegisterService<DailyTaskManager>().CheatProgress(1);
  RegisterService<DailyWordMasterQuestManager>();
  for (int i = 0; i < 12; ++i) Fire<WordFoundEvent>();

  const std::pair<MenuEventButton*, std::string> buttons[] = {
      {&HiddenButton<DailyTaskButtonScript>("Events/DailyTaskButton"), "Daily tasks"},
      {&HiddenButton<DailyWordMasterQuestButtonScript>("Events/DailyWordMasterQuestButton"), "Word master"}};
  for (const auto& [button, name] : buttons) {
    button->OnLevelEnd();
    button->AppearButton();
    EXPECT_TRUE(button->GetNode().IsActiveSelf()) << name;
    EXPECT_TRUE(IsShown(*button, "baseTable")) << name;
    EXPECT_FALSE(IsShown(*button, "claimTable")) << name;
    EXPECT_FALSE(IsShown(*button, "tick")) << name;
    // What it shows now counts as seen, so nothing flies in after it.
    EXPECT_FALSE(button->HasGain()) << name;

    // A plain refresh, unlike the pop-in, does bring up the waiting reward.
    button->Initialize();
    EXPECT_TRUE(IsShown(*button, "claimTable")) << name;
    EXPECT_FALSE(IsShown(*button, "baseTable")) << name;
  }
  // The label counts within the current tier: 12 - 10 = 2 words of the 25 - 10 = 15 it needs.
  EXPECT_EQ(View(buttons[1].first->GetNode()).NodeAt("baseTable/label").Get<Text>()->GetText(), "2/15");
}

}  // namespace
}  // namespace loramel
