/*
 * Checks how remote values are read as JSON, where their defaults come from and when a fetch takes
 * effect. The fixture supplies the shipped defaults as text, SetRemote or remoteConfig.Set
 * supplies the server's side, and Remote returns whichever of the two currently serves.
 */
#include "core/remote/game_constants.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

constexpr RC KEY = RC::testing_param;

TEST(JsonObjectTest, ReadsMembersAndElementsInDocumentOrder) {
  const JsonObject value(
      "key", R"({"z": "0,75", "on": true, "whole": 3.0, "z": 9, "list": [ {"a": 1}, {"a": 2} ], "no": null})");
  std::string members;
  for (const auto& member : value.DictValue()) members += member->Key() + "=" + member->StringValue() + " ";

  // The first of two equal keys wins, 3.0 prints as a whole number and null as nothing. The
  // decimal comma in z also reads as 0.75 below.
  EXPECT_EQ(members, R"(z=0,75 on=True whole=3 list=[{"a":1},{"a":2}] no= )");
  EXPECT_EQ(value.Float("z"), 0.75f);
  EXPECT_EQ(value.At("list").ArrayValue().at(1)->Int("a"), 2);
  EXPECT_TRUE(JsonObject("key", " [] ").ArrayValue().empty());
  EXPECT_TRUE(JsonObject("key", "").DictValue().empty());
  EXPECT_THROW(value.Int("missing"), Error);
  // Nesting this deep has to end in an Error rather than exhaust the stack.
  EXPECT_THROW(JsonObject("key", std::string(100'000, '[') + std::string(100'000, ']')).ArrayValue(), Error);
}

class RemoteConfigTest : public CoreFixture {
 protected:
  RemoteConfigTest()
      : CoreFixture(
            "testing_param&{\"price\":5,\"tiers\":[{\"at\":3}]}&ignored\n"
            "no separator\nswipe_snap_ratio&0.5\nswipe_snap_ratio&0.9\n"
            "level_parameters_en_v5&[]\nlevel_parameters_en_v6&[]\n") {}
};

TEST_F(RemoteConfigTest, OnlyTheFirstLineOfAKeyInUseIsADefault) {
  EXPECT_EQ(Remote(RC::swipe_snap_ratio)->FloatValue(), 0.5f);
  EXPECT_EQ(Remote(RC::level_parameters_en_v5)->StringValue(), "");
  EXPECT_EQ(Remote(GameConstants::GetLevelRC("de"))->StringValue(), "[]");
  EXPECT_EQ(GameConstants::GetLevelRC("pt-BR"), RC::level_parameters_br);
}

TEST_F(RemoteConfigTest, TheEventsComeOnLaterFramesAndAFetchReplacesOnlyWhatChanged) {
  const auto& initialized = Record<RemoteConfigInitializedEvent>();
  const auto& fetched = Record<RemoteConfigFetchCompleteEvent>();
  const JsonObjectPtr changed = Remote(KEY);
  const JsonObjectPtr unchanged = Remote(RC::swipe_snap_ratio);
  remoteConfig.Set("testing_param", R"({"price":8})");

  Step();
  EXPECT_EQ(initialized.size(), 1u);
  EXPECT_TRUE(fetched.empty());
  Step();
  EXPECT_EQ(fetched.size(), 1u);
  // The object taken before the fetch still holds 5, as the new value arrives in a separate
  // object. A key that did not change keeps the very same object.
  EXPECT_EQ(changed->Int("price"), 5);
  EXPECT_EQ(Remote(KEY)->Int("price"), 8);
  EXPECT_EQ(Remote(RC::swipe_snap_ratio), unchanged);
}

TEST_F(RemoteConfigTest, RubbishIsReportedAndTheShippedDefaultServes) {
  const auto firstTier = [](const JsonObject& value) { return value.At("tiers").ArrayValue().at(0)->Int("at"); };
  // Some of these fail as JSON and others only when read: -1 is outside 0 to 100, 99999999999 does
  // not fit an int, and empty tiers have no element 0.
  for (const char* rubbish : {"", "text", "[1]", "{\"price\":", R"({"price":-1,"tiers":[]})",
                              R"({"price":99999999999,"tiers":[{"at":"x"}]})", R"({"price":{},"tiers":7})"}) {
    recovered.clear();
    SetRemote(KEY, rubbish);
    EXPECT_EQ(Remote(KEY)->Int("price", 0, 100), 5) << rubbish;
    EXPECT_EQ(ParseRemote(KEY, firstTier), 3) << rubbish;
    EXPECT_FALSE(recovered.empty());
  }
}

TEST_F(RemoteConfigTest, AListenerThatChokesGetsTheDefaultsAfterEveryFetch) {
  std::vector<int> accepted;
  Subscribe<RemoteConfigFetchCompleteEvent>(*this, [&] {
    // A price of 0 makes the handler fail before it records anything, and it then runs again with
    // the default 5. Two fetches therefore leave two fives.
    if (Remote(KEY)->Int("price") == 0) Fail("Nothing is free.");
    accepted.push_back(Remote(KEY)->Int("price"));
  });
  remoteConfig.Set("testing_param", R"({"price":0})");
  Wait(0.1f);
  Service<RemoteConfigManager>().FetchDataAsync();
  Wait(0.1f);
  EXPECT_THAT(accepted, testing::ElementsAre(5, 5));
}

}  // namespace
}  // namespace loramel
