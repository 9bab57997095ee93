/*
 * Runs the complete game from scripted steps against a server process, a scripted server or a
 * spoilt data folder, and checks what the player's store, the server's record and the screen hold
 * afterwards. Steps such as `start`, `quit` and `expect` go through the scenario, while sign-in,
 * uploads and restores are called on the running game's services. Because those answers arrive
 * later, a test settles the game before it reads a result. Server settings and prepared values go
 * in before `start`, so that the game meets them as it opens.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/unicode.h"
#include "host/host_screens.h"
#include "platform/account/sign_in_manager.h"
#include "scenario/scenario.h"
#include "support/servers.h"

namespace loramel {
namespace {

using namespace testing;

// A player's computer with the real game on it.
struct Computer : Scenario {
  Computer() : Scenario(false) {}

  void Do(std::string_view lines) { Run("steps", lines); }
  // The frames have to go on while answers are awaited, as the game handles the replies in them.
  void Settle() {
    AwaitAnswers([this] { game.Step(); });
  }

  // Replaces all of the world's settings, so call it before `start` and before adding others.
  void Use(const ServerProcess& server) {
    const Settings settings = server.GameSettings();
    game.world.settings = {{"serverUrl", settings.serverUrl}, {"serverAccessKey", settings.serverAccessKey}};
  }
  // Needs a started game, since the name is typed into the sign-in screen. The name stands between
  // quotes in the step, so it must not contain one.
  void SignInAs(std::string_view name) {
    Service<SignInManager>().SignIn(SignInPlatform::CREDENTIALS);
    Do(fmt::format("wait 0.5\ntype \"{}\"\nkey enter\nwait 0.5", name));
    Settle();
  }
};

TEST(WholeGamePlatformTest, TwoDataFoldersShareOneAccountThroughTheServer) {
  ServerProcess server;
  Computer desk;
  desk.Use(server);
  desk.Do("pref PLAYER_LEVEL 13\npref COIN 777\nstart");
  desk.SignInAs("Ada");
  // The desk leaves the account at level 13 with 777 coins and quits before the laptop's game
  // starts.
  desk.Do("quit");
  {
    Computer laptop;
    laptop.Use(server);
    laptop.Do("start");
    // The lower-case spelling must reach the same account, or the 13 and 777 expected next would
    // not arrive.
    laptop.SignInAs("ada");
    laptop.Do(
        "wait 1\nexpect pref PLAYER_LEVEL 13\nexpect pref COIN 777\nquit\npref PLAYER_LEVEL 21\npref COIN 5\nstart");
    laptop.Settle();
  }
  desk.Do("start");
  desk.Settle();
  // Starting and settling alone change nothing locally; the newer progress is taken at the play
  // button.
  desk.Do("expect pref PLAYER_LEVEL 13");
  // The action would start a level, so it must not run when a restore takes its place. The restore
  // follows the higher level as a whole: 21 replaces 13, and 5 coins replace 777.
  Service<SignInManager>().PlayButtonLoadUserProgressAction([] { ADD_FAILURE() << "A level started."; });
  desk.Do("wait 1\nexpect pref PLAYER_LEVEL 21\nexpect pref COIN 5\nquit");

  server.Stop();
  desk.Do("start");
  // With the server gone, the restored level has to come from the desk's own store.
  desk.Settle();
  desk.Do("expect pref PLAYER_LEVEL 21");
}

// The server's copy of the account, read as a record.
Json CloudRecord(const ServerProcess& server) {
  // Each value in the file is itself JSON text, hence the two parses. The first record is the one
  // returned, so callers keep a single account; a file that does not exist yet makes `value()`
  // throw.
  const Json records = Json::parse(ReadFile(server.Folder() / "cloud_saves.json").value());
  return Json::parse(records.begin()->get<std::string>());
}

TEST(WholeGamePlatformTest, ARecordThatTheStoreCannotHoldLeavesBothCopiesAsTheyWere) {
  ServerProcess server;
  Computer desk;
  desk.Use(server);
  desk.Do("pref PLAYER_LEVEL 27\nstart");
  desk.SignInAs("Ada");
  ASSERT_EQ(CloudRecord(server)["PlayerLevel"], 27);

  // The server answers once with a record beyond every range.
  const std::filesystem::path saves = server.Folder() / "cloud_saves.json";
  // Kept as text, so that the sound record can be put back unchanged once the bad one has been
  // answered.
  const std::string good = ReadFile(saves).value();
  Json records = Json::parse(good);
  for (auto& data : records) {
    Json record = Json::parse(data.get<std::string>());
    record["PlayerLevel"] = 2'000'000;
    for (const char* count : {"CoinCount", "HintCount", "SecondHintCount"}) record[count] = INT_MAX;
    data = record.dump();
  }
  WriteFileAtomically(saves, records.dump());
  Service<SignInManager>().LoadSaveUserProgress();
  desk.Settle();
  WriteFileAtomically(saves, good);

  bool played = false;
  Service<SignInManager>().PlayButtonLoadUserProgressAction([&] { played = true; });
  // Checked with no frame in between: with nothing fit to restore, the action has to run inside
  // the call.
  EXPECT_TRUE(played);
  // Six seconds give a late restore time to show itself, if one were still on its way.
  desk.Do("wait 6\nexpect pref PLAYER_LEVEL 27");
  Service<SignInManager>().LoadSaveUserProgress();
  desk.Settle();
  EXPECT_EQ(CloudRecord(server)["PlayerLevel"], 27);
  EXPECT_THAT(desk.game.recovered, Contains(HasSubstr("devad_player_level cannot be 2000000")));
}

// Rewrites each record that the server keeps.
void ChangeCloudRecords(const ServerProcess& server, const std::function<void(Json&)>& change) {
  // The whole file is read, changed and written back, so this must not run while an upload is
  // under way. It works because the server goes by the file's present contents when it answers.
  const std::filesystem::path saves = server.Folder() / "cloud_saves.json";
  Json records = Json::parse(ReadFile(saves).value());
  for (auto& data : records) {
    Json record = Json::parse(data.get<std::string>());
    change(record);
    data = record.dump();
  }
  WriteFileAtomically(saves, records.dump());
}

// Taken whole, the text went back with every upload, which the server refused as too long: it stayed at 27.
TEST(WholeGamePlatformTest, ARecordWithAnOverlongTextLeavesTheServerAtThePlayersLevel) {
  ServerProcess server;
  {
    Computer laptop;
    laptop.Use(server);
    laptop.Do("pref PLAYER_LEVEL 27\nstart");
    laptop.SignInAs("Ada");
  }
  ChangeCloudRecords(server, [](Json& record) { record["LegendaryAvatarCollection"] = std::string(10'000, 'x'); });
  Computer desk;
  desk.Use(server);
  // The desk starts at 20, below the server's 27, so that signing in restores the record that
  // carries the overlong text.
  desk.Do("pref PLAYER_LEVEL 20\nstart");
  desk.SignInAs("Ada");
  desk.Do("wait 1\nexpect pref PLAYER_LEVEL 27\npref PLAYER_LEVEL 30");
  Service<SignInManager>().LoadSaveUserProgress();
  desk.Settle();
  EXPECT_EQ(CloudRecord(server)["PlayerLevel"], 30);
  // The overlong text is dropped to an empty one, while the level in the same record is kept.
  EXPECT_EQ(CloudRecord(server)["LegendaryAvatarCollection"], "");
}

// A damaged key that only legendary mode or a restore writes used to hold back every upload.
TEST(WholeGamePlatformTest, ADamagedStoredValueIsRepairedAndTheServerGetsThePlayersLevel) {
  ServerProcess server;
  Computer desk;
  desk.Use(server);
  desk.Do("pref PLAYER_LEVEL 27\nstart");
  desk.SignInAs("Ada");
  // Both values are written while the game is not running, so the next start meets the damaged 0.
  // Level 30 tells a new upload from the 27 already stored.
  desk.Do("quit\npref PLAYER_LEVEL 30\npref LEGENDARY_PLAYER_LEVEL 0\nstart");
  desk.Settle();
  EXPECT_EQ(CloudRecord(server)["PlayerLevel"], 30);
  desk.Do("expect pref LEGENDARY_PLAYER_LEVEL 1");
}

TEST(WholeGamePlatformTest, APlayerIsToldOnceWhenUploadsKeepFailingAndWhenOneIsStored) {
  ScriptedServer server;
  server.SetAnswer({.body = R"({"status":"Error","message":"UserID not found."})"});
  // This answer is for one path and goes before the general one above, so uploads are refused
  // while other requests get the "not found" reply.
  server.SetAnswer({.status = 413}, "/set.php");
  Computer computer;
  computer.game.world.settings = {{"serverUrl", server.Url()}, {"serverAccessKey", "key"}};
  computer.Do("quiet\npref PLAYER_LEVEL 5\nstart\nwait 1");
  computer.SignInAs("Ada");
  for (int level = 0; level < 2; ++level) {
    // Checked before each save: the failures at sign-in and after the first save stay silent, and
    // the notice is due after the second.
    computer.Do("expect no text \"Your progress can't be saved to your account right now.\"");
    Service<SignInManager>().LoadSaveUserProgress();
    computer.Settle();
  }
  // The wait lets the notice leave the screen, so that the next check can tell whether another
  // failure brings it back.
  computer.Do("await text \"Your progress can't be saved to your account right now.\"\nwait 15");
  Service<SignInManager>().LoadSaveUserProgress();
  computer.Settle();
  computer.Do("wait 1\nexpect no text \"Your progress can't be saved to your account right now.\"");
  // From here uploads succeed, which must be announced since the player was told of the failures.
  server.SetAnswer({.body = R"({"status":"ok","message":"Done."})"}, "/set.php");
  Service<SignInManager>().LoadSaveUserProgress();
  computer.Settle();
  computer.Do("await text \"Your progress is being saved to your account again.\"");
}

// The restore lowers the count of finished puzzles before it counts the flowers again.
TEST(WholeGamePlatformTest, ARestoreWithFewerFinishedPuzzlesThanFlowersFindsNoFault) {
  ServerProcess server;
  {
    Computer laptop;
    laptop.Use(server);
    laptop.Do("pref PLAYER_LEVEL 40\npref DAILY_TOTAL_FINISHED_COUNT 6\nstart");
    laptop.SignInAs("Ada");
  }
  Computer desk;
  desk.Use(server);
  // The restore brings 6 finished puzzles while 7 flowers are still stored. For that moment the
  // flowers outnumber the puzzles, which must not be reported as damage; the recount then gives 1.
  desk.Do("pref PLAYER_LEVEL 20\npref DAILY_TOTAL_FINISHED_COUNT 30\npref COLLECTION_DAILY_FLOWER_COUNT 7\nstart");
  desk.SignInAs("Ada");
  desk.Do(
      "wait 1\nexpect pref PLAYER_LEVEL 40\nexpect pref DAILY_TOTAL_FINISHED_COUNT 6\nexpect pref "
      "COLLECTION_DAILY_FLOWER_COUNT 1");
  EXPECT_THAT(desk.game.recovered, IsEmpty());
}

// Whatever is written beyond the first byte fails, as on a full disk, for as long as this lives.
class WritesRefused {
 public:
  // Without this, exceeding the file size limit would end the process by SIGXFSZ; ignored, the
  // write fails with an error that the game can handle.
  WritesRefused() : _usualSignal(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Lowers the soft limit alone. The hard limit stays, because a process without privileges
    // could not raise it again in the destructor. The limit holds for every file this process
    // writes.
    const rlimit full{1, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~WritesRefused() {
    // The limit goes first and the signal handling second, so that no write in between can meet
    // the limit with the default action.
    setrlimit(RLIMIT_FSIZE, &_usual);
    signal(SIGXFSZ, _usualSignal);
  }

 private:
  rlimit _usual{};
  sighandler_t _usualSignal;
};

TEST(WholeGamePlatformTest, APlayerIsToldOnceWhenProgressCannotBeSavedAndWhenItIsAgain) {
  Computer computer;
  computer.Do("quiet\npref PLAYER_LEVEL 5\nstart\nwait 1");
  {
    const WritesRefused full;
    PlayerPrefsManager::SetInt(PlayerPrefKeys::COIN, 77);
    // Long enough to read its eleven words.
    computer.Do("await text \"Your progress can't be saved right now.\"\nwait 4");
    // The second line is still up after four seconds; three more let the notice go before the next
    // failing save.
    computer.Do("expect text \"The game keeps trying.\"\nwait 3");
    PlayerPrefsManager::SetInt(PlayerPrefKeys::COIN, 78);
    computer.Do("wait 0.5\nexpect no text \"Your progress can't be saved right now.\"");
  }
  // The game is killed rather than quit, so 78 can survive only if it was on disk when the notice
  // appeared.
  computer.Do(
      "await text \"Your progress is being saved again.\"\nexpect pref COIN 78\nkill\nstart\nexpect pref COIN 78");
}

TEST(WholeGamePlatformTest, ANewGameAfterASaveThatCannotBeReadIsToldOnScreen) {
  Computer computer;
  // Both files have to be spoilt, so that neither can supply the saved game.
  for (const char* name : {"preferences.db", "preferences.good.db"}) {
    WriteFileAtomically(computer.game.DataFolder() / name, "rubbish");
  }
  computer.Do("start\nawait text \"Your saved game was damaged and could not be read, so a new game has begun.\"");
  EXPECT_THAT(computer.game.recovered, Contains(HasSubstr("set aside as")));
}

TEST(WholeGamePlatformTest, DamagedDataIsReportedReadablyWithTheOtherFaults) {
  Computer computer;
  WriteFileAtomically(computer.game.DataFolder() / "notifications.json",
                      R"({"scheduled":[{"id":1,"title":"a","text":"b","fireTime":1,"repeatsDaily":"x"}]})");
  // The opening `{"levelTheme":"` has 15 characters, which with the 100,000 gives the 100015 in
  // the report expected below.
  const std::string cutOff = R"({"levelTheme":")" + std::string(100'000, 'x');
  computer.game.WithStore([&] { PreferenceStore::Get().Set("devad_game_module_leveldata_save", cutOff); });
  // The delimiter S is needed because the last step contains `)"`, which would end a plain raw
  // string. The backslashes reach the scenario as written, and it resolves them.
  computer.Do(R"S(pref FIRST_OPEN_DATE "2027-02-30"
start
expect report "notifications: notifications.json is damaged, so the schedule starts empty"
expect report "devad_first_open_date: \"2027-02-30\" is no date: the calendar has no such day."
expect report "missing closing quote, in \"{\\\"levelTheme\\\":\\\"xxx"
expect report "xxx…\" (100015 characters)")S");
  // Counts characters rather than bytes, as the "…" of a shortened report takes three bytes in
  // UTF-8.
  for (const std::string& report : computer.game.recovered) EXPECT_LT(CharacterCount(report), 300) << report;
}

TEST(WholeGamePlatformTest, TheHostsCardsFitInEveryLanguage) {
  for (const char* locale : {"en", "tr", "es", "ru", "pt", "pt-BR"}) {
    SCOPED_TRACE(locale);
    Computer computer;
    computer.Do(fmt::format("locale {}\nstart", locale));
    const auto check = [&](std::string_view card) {
      computer.Do(fmt::format("wait 1\nexpect fit\ntap {}/closeButton\nwait 0.5", card));
    };
    HostScreens& screens = HostScreens::Get();
    // The banner stays up for the cards that follow, so they are measured together with it.
    screens.SetBannerVisible(true);
    screens.ShowInterstitial([] {});
    check("InterstitialCard");
    // The rewarded card is measured soon after it opens and again five seconds later, as its
    // contents may differ by then.
    for (const float seconds : {0, 5}) {
      screens.ShowRewarded([](bool) {});
      computer.game.Wait(seconds);
      check("RewardedCard");
    }
    screens.ConfirmPurchase({.coins = 2500}, [](bool) {});
    check("PurchaseDialog");
    // The second name is long, in Cyrillic, and begins with what looks like a markup tag.
    screens.PickAccount({"Ada", "<u>Анастасия-Мария"}, [](const auto&) {});
    check("AccountDialog");
  }
}

}  // namespace
}  // namespace loramel
