#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/unicode.h"
#include "host/host_screens.h"
#include "platform/account/sign_in_manager.h"
#include "scenario/scenario.h"
#include "support/servers.h"

namespace loramel {
namespace {

// A player's computer with the real game on it.
struct Computer : Scenario {
  Computer() : Scenario(false) {}

  void Do(std::string_view lines) { Run("steps", lines); }
  void Settle() {
    AwaitAnswers([this] { game.Step(); });
  }

  void Use(const ServerProcess& server) {
    const Settings settings = server.GameSettings();
    game.world.settings = {{"serverUrl", settings.serverUrl}, {"serverAccessKey", settings.serverAccessKey}};
  }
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
  desk.Do("quit");
  {
    Computer laptop;
    laptop.Use(server);
    laptop.Do("start");
    laptop.SignInAs("ada");
    laptop.Do(
        "wait 1\nexpect pref PLAYER_LEVEL 13\nexpect pref COIN 777\nquit\npref PLAYER_LEVEL 21\npref COIN 5\nstart");
    laptop.Settle();
  }
  desk.Do("start");
  desk.Settle();
  desk.Do("expect pref PLAYER_LEVEL 13");
  Service<SignInManager>().PlayButtonLoadUserProgressAction([] { ADD_FAILURE() << "A level started."; });
  desk.Do("wait 1\nexpect pref PLAYER_LEVEL 21\nexpect pref COIN 5\nquit");

  server.Stop();
  desk.Do("start");
  desk.Settle();
  desk.Do("expect pref PLAYER_LEVEL 21");
}

TEST(WholeGamePlatformTest, DamagedDataIsReportedReadablyWithTheOtherFaults) {
  Computer computer;
  WriteFileAtomically(computer.game.DataFolder() / "notifications.json",
                      R"({"scheduled":[{"id":1,"title":"a","text":"b","fireTime":1,"repeatsDaily":"x"}]})");
  const std::string cutOff = R"({"levelTheme":")" + std::string(100'000, 'x');
  computer.game.WithStore([&] { PreferenceStore::Get().Set("devad_game_module_leveldata_save", cutOff); });
  computer.Do(R"S(pref FIRST_OPEN_DATE "2027-02-30"
start
expect report "notifications: notifications.json is damaged, so the schedule starts empty"
expect report "devad_first_open_date: \"2027-02-30\" is no date: the calendar has no such day."
expect report "missing closing quote, in \"{\\\"levelTheme\\\":\\\"xxx"
expect report "xxx…\" (100015 characters)")S");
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
    screens.SetBannerVisible(true);
    screens.ShowInterstitial([] {});
    check("InterstitialCard");
    for (const float seconds : {0, 5}) {
      screens.ShowRewarded([](bool) {});
      computer.game.Wait(seconds);
      check("RewardedCard");
    }
    screens.ConfirmPurchase({.coins = 2500}, [](bool) {});
    check("PurchaseDialog");
    screens.PickAccount({"Ada", "<u>Анастасия-Мария"}, [](const auto&) {});
    check("AccountDialog");
  }
}

}  // namespace
}  // namespace loramel
