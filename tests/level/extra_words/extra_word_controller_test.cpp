/*
 * Drives the extra word controller through submitted words and level changes and reads its
 * reactions as text. Each callback appends a short mark to heard, and Submit hands back what one
 * word caused and empties it. Jar sizes, rewards and the reminder interval come from remote
 * configuration, so Create sets that first and then builds a new controller.
 */
#include <gmock/gmock.h>

#include "level/extra_words/extra_word_controller_submodule.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

class ExtraWords : public CoreFixture {
 protected:
  void Create(std::string_view sizes, std::string_view rewards, int reminderInterval = 0) {
    SetRemote(RC::extra_words_parameters,
              fmt::format(R"({{"progress":"{}","rewards":"{}","endGameFullAnimPerLevel":{}}})", sizes, rewards,
                          reminderInterval));
    controller.emplace(ExtraWordControllerSubmoduleProperties{
        .OnExtraWordFound = [this](const Letters&, const std::string&) { heard += "new"; },
        .ExtraWordFoundAgain = [this] { heard += "again"; },
        .ExtraWordsFull = [this] { heard += "full"; },
        .ShowToast = [this](const std::string&) { heard += "toast "; },
        .PlayProgressFullMenuAnimation = [this] { heard += "!"; },
    });
  }
  std::string Submit(const std::string& word) {
    controller->OnExtraWordSubmitted({}, word);
    return std::exchange(heard, {});
  }

  std::optional<ExtraWordControllerSubmodule> controller;
  std::string heard;
};

TEST_F(ExtraWords, OnlyAPlayerWhoKeepsTryingIsToldWhyAWordIsNotTaken) {
  Create("3", "10");
  EXPECT_EQ(Submit("ONE"), "new");
  EXPECT_EQ(Submit("ONE"), "again");
  // The second refusal in a row brings the toast. A failed word in between, as below, starts the
  // count afresh.
  EXPECT_EQ(Submit("ONE"), "toast again");
  controller->OnWordFailed();
  EXPECT_EQ(Submit("ONE"), "again");

  controller->OnLevelCreated();
  // OLD is restored as found in this level, while ONE, found in the level before, counts as new
  // again.
  controller->HandleSaveData({"OLD"});
  EXPECT_EQ(Submit("OLD"), "again");
  EXPECT_EQ(Submit("ONE"), "new");
  EXPECT_EQ(Submit("TWO"), "new");
  // ONE, ONE and TWO have filled the jar of three, so SIX is refused and goes into neither the
  // stored list nor the count.
  EXPECT_EQ(Submit("SIX"), "full");
  EXPECT_EQ(Submit("SIX"), "toast full");
  EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefKeys::FOUND_EXTRA_WORDS), "ONE,ONE,TWO");
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::EXTRA_WORD_TOTAL_COUNT), 3);
}

TEST_F(ExtraWords, TheLastJarRepeats) {
  Create("2,4", "10,20");
  Submit("ONE");
  EXPECT_EQ(controller->GetExtraWordProgress(), 0.5f);
  // Seven jars completed is past the end of the list of two, so the last one, 4 words for 20,
  // applies.
  PlayerPrefsManager::SetInt(PlayerPrefKeys::EXTRA_WORD_COMPLETION_COUNT, 7);
  EXPECT_EQ(controller->GetProgressAndRewardInfo(), (ProgressAndRewardInfo{4, 20}));
}

TEST_F(ExtraWords, JarsThatMakeNoSenseGiveWayToTheShippedOnes) {
  const ProgressAndRewardInfo shipped = ExtraWordJar().GetProgressAndRewardInfo();
  // One bad entry rejects the whole setting: "3,x" does not keep its readable first jar. Empty
  // lists, a size of zero, lists of unequal length and a negative reward are refused too.
  for (const auto& [sizes, rewards] : {std::pair{"", ""}, {"0", "10"}, {"3", "10,20"}, {"3,x", "10,20"}, {"3", "-1"}}) {
    Create(sizes, rewards);
    EXPECT_EQ(controller->GetProgressAndRewardInfo(), shipped) << sizes << " for " << rewards;
  }
}

TEST_F(ExtraWords, TheMenuPointsOutAFullJarEveryFewLevels) {
  // A dot is one level and the mark comes before the dot of its level, so an interval of 3 fires
  // on the third and sixth. A negative interval counts by its magnitude, and 0 turns the reminder
  // off.
  for (const auto& [interval, expected] : {std::pair{3, "..!...!.."}, {-3, "..!...!.."}, {0, "......."}}) {
    Create("1", "10", interval);
    Submit("ONE");
    for (int level = 0; level < 7; ++level) {
      controller->OnPlayButtonSequenceEnd();
      heard += '.';
    }
    EXPECT_EQ(std::exchange(heard, {}), expected);
  }
}

}  // namespace
}  // namespace loramel
