/*
 * Feeds game events to the daily tasks and checks progress, payouts, phases and stored state.
 * Start builds the manager and the counter that listens for it; Find and the other fired events go
 * through the counter, which advances the tasks that fit. Progress is saved in Prefs as "ID=count"
 * pairs, so calling Start again plays a restart, and SkipHours before it plays a later day. A new
 * remote value has to be set before Start to be read there.
 */
#include "events/daily_tasks/daily_task_manager.h"

#include "engine/base/unicode.h"
#include "events/daily_tasks/daily_task_look.h"
#include "events/daily_tasks/daily_task_progress_counter.h"
#include "payloads/level.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

// A task is written as target-TYPE or target-TYPE:argument, and the coin rewards match the tasks
// by position. Spare coin rewards do no harm, so the default of three serves shorter lists, but a
// task without one makes the phase malformed. Doubled braces are literal braces to fmt.
std::string PhaseOf(std::string_view tasks, std::string_view coins = "20,30,40", std::string_view reward = "c|5,h|1") {
  return fmt::format(R"({{"task_progress":"{}","task_coin_rewards":"{}","phase_reward":"{}"}})", tasks, coins, reward);
}

class DailyTaskTest : public LiveEventFixture {
 protected:
  // Phases are keyed by their index, "0", "1" and so on, with a comma before all but the first. An
  // empty list gives an empty object, which is one of the malformed cases.
  void SetPhases(const std::vector<std::string>& phases, int isActive = 1) {
    std::string members;
    for (size_t i = 0; i < phases.size(); ++i) members += fmt::format(R"({}"{}":{})", i ? "," : "", i, phases[i]);
    SetRemote(RC::daily_task_parameter_v3, fmt::format(R"({{"isActive":{},"phases":{{{}}}}})", isActive, members));
  }
  // emplace returns the new manager, which goes straight to the new counter, so the two are
  // replaced together.
  void Start() { counter.emplace(tasks.emplace()); }
  void Find(std::string word, Direction direction = Direction::E, WordType type = WordType::NORMAL) {
    // The length is counted in characters, because letters such as "Ã" take more than one byte in
    // UTF-8.
    Fire(WordFoundEvent{word, direction, CharacterCount(word), type});
  }
  std::string StoredProgress() const { return Prefs::GetString(DAILY_TASK_VARIANT_PROGRESS_MAP); }

  std::optional<DailyTaskManager> tasks;
  std::optional<DailyTaskProgressCounter> counter;
};

// PLANET has six letters and APPLE five, so the length task gains one, and the starting letter
// fits just one of the two words. A task without progress is left out of the stored text. The
// button difference is the sum, 1 + 1.
TEST_F(DailyTaskTest, AWordAdvancesEveryTaskThatItFits) {
  SetPhases({PhaseOf("3-LEVEL,10-WORD_STARTS:2,5-WORD_LEN:6")});
  Start();
  Find("PLANET");
  Find("APPLE");
  EXPECT_EQ(StoredProgress(), "WORD_STARTS:2=1;WORD_LEN:6=1");
  EXPECT_EQ(tasks->GetButtonProgressDifference(), 2);
}

TEST_F(DailyTaskTest, WordConditionsFollowTheLanguage) {
  using enum DailyTaskType;
  using enum DevadLanguage;
  const struct {
    DevadLanguage language;
    DailyTask task;
    WordFoundEvent found;
    bool counts;
  } cases[] = {
      {TURKISH, {WORD_STARTS, "10"}, {"İNCİ"}, true},
      {TURKISH, {WORD_STARTS, "10"}, {"IRMAK"}, false},
      {RUSSIAN, {WORD_CONTAINS, "0"}, {"РОЗА"}, true},
      {RUSSIAN, {WORD_STARTS, "0"}, {"СУП"}, false},
      {PORTUGUESE, {WORD_STARTS, "0"}, {"SOL"}, false},
      {PORTUGUESE, {WORD_STARTS, "0"}, {"CÃO"}, true},
      {PORTUGUESE, {WORD_CONTAINS, "0"}, {"MÃE"}, true},
      {PORTUGUESE_BRAZIL, {WORD_STARTS, "2"}, {"ÁRVORE"}, true},
      {PORTUGUESE_BRAZIL, {WORD_CONTAINS, "5"}, {"MAÇÃ"}, true},
      {RUSSIAN, {WORD_CONTAINS, "5"}, {"ЁЖ"}, true},
      {RUSSIAN, {WORD_CONTAINS, "4"}, {"ЧАЙ"}, false},
      {SPANISH, {WORD_CONTAINS, "0"}, {"ÁRBOL"}, true},
      {SPANISH, {WORD_CONTAINS, "6"}, {"AÑO"}, false},
      {TURKISH, {WORD_CONTAINS, "0"}, {"KÂR"}, true},
      {ENGLISH, {WORD_CONTAINS, "15"}, {"SEED"}, false},
      {ENGLISH, {WORD_CONTAINS, "E"}, {"SEED"}, false},
      {ENGLISH, {WORD_DIR, "DIAGONAL"}, {"SEED", Direction::SW}, true},
      {ENGLISH, {WORD_DIR, "VERTICAL"}, {"SEED", Direction::W}, false},
      {ENGLISH, {WORD_DIR, "UP"}, {"SEED", Direction::N}, false},
  };
  for (const auto& c : cases) {
    // The language is global state and decides which letter a number stands for, so it is set
    // before the task is asked.
    DevadLocalization::SetLanguage(c.language);
    EXPECT_EQ(c.task.CountsWord(c.found, false), c.counts) << c.task.TaskId() << " " << c.found.word;
  }
}

// Each count is held to its noun by a no-break space.
TEST_F(DailyTaskTest, TaskTextsSayTheirCountsAsTheLanguageDoes) {
  using enum DailyTaskType;
  EXPECT_EQ(DescribeTask({WORD_STARTS, "0", 4}), "Find 4\u00A0words starting with S");
  EXPECT_EQ(DescribeTask({WORD_LEN, "5", 1}), "Find 1\u00A0word of 5\u00A0letters");
  EXPECT_EQ(DescribeTask({LEVEL, "", 1}), "Finish a level");
  DevadLocalization::SetLanguage(DevadLanguage::RUSSIAN);
  // Russian chooses the noun form by the last digits: 21 goes with the singular, 3 with the form
  // for a few, and 11 with the form for many. The letter count after "из" follows its own rule,
  // hence "5 букв" but "21 буквы".
  EXPECT_EQ(DescribeTask({WORD_LEN, "5", 21}), "Найдите 21\u00A0слово из 5\u00A0букв");
  EXPECT_EQ(DescribeTask({WORD_LEN, "21", 3}), "Найдите 3\u00A0слова из 21\u00A0буквы");
  EXPECT_EQ(DescribeTask({HARD_LEVEL, "", 2}), "Пройдите 2\u00A0сложных уровня");
  EXPECT_EQ(DescribeTask({WORD_CONTAINS, "5", 11}), "Найдите 11\u00A0слов с буквой «Е»");
}

// The same events run in a normal level and then in a hard one, and only the second round counts.
// There ELM is the one hidden word, and three gains of 30 coins stop at the target of 50. One task
// of three is then full, so the phase progress is 1.
TEST_F(DailyTaskTest, HardTasksCountOnlyInHardLevelsAndStopAtTheirTargets) {
  SetPhases({PhaseOf("50-HARD_COIN,2-HARD_HIDDEN_WORD,2-HARD_LEVEL")});
  Start();
  for (const LevelType type : {LevelType::NORMAL, LevelType::HARD}) {
    // The level type is announced before the words and coins, which do not carry it themselves.
    Fire(LevelCreatedEvent{type});
    Find("OAK");
    Find("ELM", Direction::E, WordType::ALL_HIDDEN);
    for (int i = 0; i < 3; ++i)
      Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, 30}}, CurrencyIncreaseReason::COIN_WORD}});
    Fire(LevelCompletedEvent{.levelType = type});
  }
  EXPECT_EQ(StoredProgress(), "HARD_HIDDEN_WORD=1;HARD_COIN=50;HARD_LEVEL=1");
  EXPECT_EQ(Prefs::GetInt(DAILY_TASK_PHASE_PROGRESS), 1);
}

TEST_F(DailyTaskTest, ARepeatedTaskReplacesTheFirstInItsPlace) {
  // The unknown type is read as LEVEL, which makes the last entry its repeat. That entry takes
  // over the first place with its own target of 7 and its own 40 coins, and the direction is
  // stored in capitals.
  SetPhases({PhaseOf("3-NONSENSE,5-WORD_DIR:diagonal,7-LEVEL")});
  Start();
  const std::vector<DailyTask> expected{{DailyTaskType::LEVEL, "", 7, 40},
                                        {DailyTaskType::WORD_DIR, "DIAGONAL", 5, 30}};
  EXPECT_EQ(tasks->GetDailyTasks(), expected);
}

TEST_F(DailyTaskTest, CollectingPaysEachRewardOnceEvenAcrossARestart) {
  SetPhases({PhaseOf("1-WORD,2-LEVEL,3-FLOWER")});
  Start();
  Find("OAK");
  EXPECT_EQ(tasks->Collect().coinsPaid, 20);
  tasks->CheatProgress(3);
  // The two remaining tasks pay 30 and 40 coins and the finished phase adds 5, which makes 75.
  // With the first 20 coins that is four grants, and collecting after the restart must not add a
  // fifth.
  EXPECT_EQ(tasks->Collect().coinsPaid, 75);
  EXPECT_EQ(grants.back().rewardInfo.rewards, (Rewards{{ItemType::COIN, 5}, {ItemType::HINT, 1}}));

  SkipHours(1);
  Start();
  tasks->Collect();
  EXPECT_EQ(grants.size(), 4u);
  EXPECT_FALSE(tasks->IsDailyTaskFinished());
  // The finished tasks stay open for a while after the last payout: one hour later they are still
  // there, two hours later they are gone.
  SkipHours(1);
  EXPECT_TRUE(tasks->IsDailyTaskFinished());
}

TEST_F(DailyTaskTest, TheDebugFillTakesTheCountAsGivenAndFillsTheFirstTasks) {
  SetPhases({PhaseOf("2-WORD,1-LEVEL,4-FLOWER")});
  Start();
  Fire(LevelCompletedEvent{});
  // The level task is already full, but the count of 1 is taken as it is: the phase progress
  // becomes 1 while the first task, WORD, is filled as well.
  tasks->CheatProgress(1);
  EXPECT_EQ(Prefs::GetInt(DAILY_TASK_PHASE_PROGRESS), 1);
  EXPECT_EQ(StoredProgress(), "LEVEL=1;WORD=2");
}

TEST_F(DailyTaskTest, CompletedDaysClimbToTheLastPhaseAndAnyOtherDayFallsBack) {
  SetPhases({PhaseOf("1-WORD"), PhaseOf("2-WORD")});
  Start();
  // A completed day climbs to the second phase even after a week away, and another completed day
  // stays on that last phase. A day left unfinished goes back to the first. Each phase has one
  // task, so filling one completes it.
  for (const auto& [isCompleted, hours, nextTarget] : {std::tuple{true, 24 * 7, 2}, {true, 24, 2}, {false, 24, 1}}) {
    if (isCompleted) tasks->CheatProgress(1);
    SkipHours(hours);
    Start();
    EXPECT_EQ(tasks->GetDailyTasks().at(0).target, nextTarget);
    // Rewards left uncollected do not carry over into the new day.
    EXPECT_FALSE(tasks->AnyClaimAvailable());
  }
}

TEST_F(DailyTaskTest, ADayWithProgressKeepsItsTasksUntilMidnight) {
  SetPhases({PhaseOf("5-WORD")});
  Start();
  // Nothing has been found yet, so the second start may take the new target of 6. After the first
  // word neither the target of 7 nor the switch to inactive gets through until the day is reset.
  SetPhases({PhaseOf("6-WORD")});
  Start();
  Find("OAK");
  SetPhases({PhaseOf("7-WORD")}, 0);
  Start();
  EXPECT_TRUE(tasks->IsDailyTaskAvailable());
  EXPECT_EQ(tasks->GetDailyTasks().at(0).target, 6);

  SkipHours(15);
  ASSERT_TRUE(tasks->CheckDailyTaskResetStatus());
  tasks->ResetDailyTask();
  EXPECT_FALSE(tasks->IsDailyTaskAvailable());
}

TEST_F(DailyTaskTest, ProgressCancelsOnlyTodaysReminder) {
  SetPhases({PhaseOf("5-WORD")});
  Start();
  SkipHours(24);
  Start();
  EXPECT_TRUE(IsScheduled(302141001));
  // The first word of the day removes today's reminder and must leave the one for the following
  // day.
  Find("OAK");
  EXPECT_FALSE(IsScheduled(302141001));
  EXPECT_TRUE(IsScheduled(303141001));
}

TEST_F(DailyTaskTest, MalformedParametersCloseTheTasksAndAreReported) {
  // In order: no phases, a phase without members, a target that is not a number, a target of zero,
  // two tasks with one coin reward, and a phase reward without an amount.
  const std::vector<std::string> malformed[] = {{},
                                                {"{}"},
                                                {PhaseOf("x-WORD")},
                                                {PhaseOf("0-WORD")},
                                                {PhaseOf("1-WORD,1-LEVEL", "5")},
                                                {PhaseOf("1-WORD", "5", "c")}};
  for (const auto& phases : malformed) {
    SetPhases(phases);
    Start();
    Find("OAK");
    EXPECT_FALSE(tasks->IsDailyTaskAvailable());
    // The exchange empties the list, so a report from one case cannot pass for that of the next.
    EXPECT_FALSE(std::exchange(recovered, {}).empty());
  }
}

TEST_F(DailyTaskTest, ReadsOldAndDamagedProgress) {
  SetPhases({PhaseOf("5-WORD,5-LEVEL")});
  Prefs::SetInt(DAILY_TASK_LAST_ACTIVE_DAY, 60);
  // Entries without a name, a number or an equals sign are dropped, and of two entries for one
  // task the later wins, so WORD is 2.
  Prefs::SetString(DAILY_TASK_VARIANT_PROGRESS_MAP, "=4;WORD=1;FLOWER=x;junk;WORD=2");
  // An older key holds the level count on its own. It is moved into the shared text and then
  // removed, so it cannot be added again.
  store.Set("devad_daily_task_level_progress", 3);
  Start();
  EXPECT_EQ(StoredProgress(), "WORD=2;LEVEL=3");
  EXPECT_EQ(store.Find("devad_daily_task_level_progress"), nullptr);
}

}  // namespace
}  // namespace loramel
