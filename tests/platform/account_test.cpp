/*
 * Drives sign-in, merging and upload of progress against a scripted HTTP server, and judges them
 * by the stored settings, the requests received and the events sent. A test sets the server's
 * answer, then calls SignIn or EndLevel, which also wait for the exchange to finish. A record that
 * is ahead is merged at once by a sign-in, but after a level end it waits until play is pressed.
 * An answer stays in force for later requests until another is set, so it has to be set before the
 * call that it is meant for.
 */
#include "core/modules/main_scene_reloader.h"
#include "engine/base/base64.h"
#include "host/desktop/game_servers.h"
#include "host/identity.h"
#include "payloads/platform.h"
#include "payloads/system_popups.h"
#include "platform/account/request_manager.h"
#include "platform/account/sign_in_manager.h"
#include "platform/account/social_network_manager.h"
#include "support/platform_fixture.h"
#include "support/servers.h"

namespace loramel {
namespace {

using namespace testing;
using enum SignInPlatform;

// Counts the reloads asked for by a sign-in and carries none out, so the test's objects stay in
// place.
struct CountingReloader final : MainSceneReloader {
  void ReloadMainScene(Action) override {}
  void ReloadMainSceneForLanguageChange() override {}
  void ReloadMainSceneForSignIn() override { ++count; }
  void ReloadMainSceneForNewLevels() override {}
  void ReloadMainSceneForSectionPictures(Action) override {}

  int count = 0;
};

class AccountTest : public PlatformFixture {
 protected:
  // The sign-in manager is registered by the initializer of account, so it exists before the
  // services registered here. The refusal at the end makes the server treat the player as unknown
  // unless a test sets another answer.
  AccountTest() : PlatformFixture({.serverAccessKey = "key"}) {
    RegisterService<RequestManager>();
    RegisterService<SocialNetworkManager>();
    services.Register<MainSceneReloader>(std::make_unique<CountingReloader>());
    Subscribe<OpenLoadingPanelEvent>(*this, [this] { isPanelOpen = true; });
    Subscribe<CloseLoadingPanelEvent>(*this, [this] { isPanelOpen = false; });
    host.server = std::make_unique<HttpGameServer>(server.Url(), host.links.server);
    Prefs::SetInt(PLAYER_LEVEL, 10);
    Prefs::SetInt(COIN, 100);
    Refuse("UserID not found.");
  }

  // The record goes in as a string and not as an object, so its JSON is escaped inside the outer
  // JSON.
  static std::string Found(const std::string& record) { return Json{{"status", "ok"}, {"data", record}}.dump(); }
  void Serve(DataBaseUser record) { server.SetAnswer({.body = Found(record.ToJson())}); }
  void Refuse(const char* message) {
    server.SetAnswer({.body = Json{{"status", "Error"}, {"message", message}}.dump()});
  }
  void Settle() {
    AwaitAnswers([this] { Step(); });
  }
  void SignIn() {
    account.SignIn(EDITOR);
    Settle();
  }
  // For the platforms that show a card: the wait lets it appear before the name is typed and its
  // button is tapped.
  void SignInAs(SignInPlatform platform, const std::string& name) {
    account.SignIn(platform);
    Wait(0.5f);
    engine.input.Type(name);
    TapOnCard("accountSignInButton");
    Settle();
  }
  void EndLevel() {
    account.LoadSaveUserProgress();
    Settle();
  }
  // False means that the press was spent on taking over a waiting record. The callback must run
  // within the call, because started is gone after the return.
  bool PlayStartsALevel() {
    bool started = false;
    account.PlayButtonLoadUserProgressAction([&] { started = true; });
    return started;
  }
  // Counts from the start of the test, so a loop has to compare with the count before its own
  // step.
  auto Uploads() const { return std::ranges::count(server.Requests(), "/set.php", &ScriptedServer::Request::path); }
  int Rebuilds() const { return static_cast<CountingReloader&>(Service<MainSceneReloader>()).count; }

  ScriptedServer server;
  SignInManager& account = RegisterService<SignInManager>();
  std::vector<OpenLoginStatusPopupEvent>& statuses = Record<OpenLoginStatusPopupEvent>();
  bool isPanelOpen = false;
};

TEST_F(AccountTest, ANewAccountIsReadAndThenUploaded) {
  Prefs::SetString(GAME_LANGUAGE, "ENGLISH");
  SignInAs(CREDENTIALS, "Ada");
  const auto requests = server.Requests();
  // The read comes first; its answer that the user is not found is what leads to the upload of the
  // device's progress.
  ASSERT_THAT(requests, ElementsAre(FieldsAre("/get.php", _, "key"), FieldsAre("/set.php", _, "key")));
  EXPECT_THAT(
      DecodeForm(requests[1].body),
      ElementsAre(Pair("id", account.GetUserID()),
                  Pair("data", R"({"PlayerLevel":10,"LegendaryPlayerLevel":1,"DailyLevel":0,"CoinCount":100,)"
                               R"("HintCount":0,"SecondHintCount":0,"SignInPlatform":"GOOGLE","Language":"ENGLISH",)"
                               R"("LegendaryAvatarCollection":"","DailyMonthData":"0|","TotalExtraWordFound":0,)"
                               R"("MaxLevelStreak":0})")));
  EXPECT_THAT(statuses, ElementsAre(FieldsAre(CREDENTIALS, true)));
  EXPECT_FALSE(isPanelOpen);
  EXPECT_FALSE(Prefs::GetBool(SIGN_IN_LOGIN_DATA_PENDING));
}

TEST_F(AccountTest, ARecordThatIsAheadIsMergedAtSignIn) {
  DevadLocalization::SetLanguage(DevadLanguage::TURKISH);
  Prefs::SetInt(EXTRA_WORD_TOTAL_COUNT, 5);
  // The player level is equal, so the legendary level of 2 puts this record ahead. Its 7 coins
  // then replace the device's 100, although they are fewer, and its three avatars make three
  // flowers earned. The unknown language is not taken, and Turkish stays.
  Serve({.playerLevel = 10,
         .legendaryPlayerLevel = 2,
         .coinCount = 7,
         .language = "KLINGON",
         .legendaryAvatarCollection = "101,102,103"});
  SignIn();
  EXPECT_EQ(Prefs::GetInt(COIN), 7);
  EXPECT_EQ(Prefs::GetInt(EXTRA_WORD_TOTAL_COUNT), 5);
  EXPECT_EQ(Prefs::GetInt(LEGENDARY_REACHED_COUNT), 1);
  EXPECT_EQ(Prefs::GetInt(LEGENDARY_FLOWER_EARNED_COUNT), 3);
  EXPECT_EQ(Prefs::GetString(GAME_LANGUAGE), "TURKISH");
  // The merge asks for a rebuild of the scene and shows no status popup, unlike the sign-in to a
  // new account.
  EXPECT_EQ(Rebuilds(), 1);
  EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(AccountTest, AfterALevelEndItWaitsForPlay) {
  SignIn();
  Serve({.playerLevel = 30, .legendaryPlayerLevel = 1});
  EndLevel();
  EXPECT_EQ(Prefs::GetInt(PLAYER_LEVEL), 10);
  // The first press takes the record over, from level 10 to 30, and starts nothing; the second one
  // finds nothing waiting and starts the level.
  EXPECT_FALSE(PlayStartsALevel());
  EXPECT_EQ(Prefs::GetInt(PLAYER_LEVEL), 30);
  EXPECT_TRUE(PlayStartsALevel());
}

TEST_F(AccountTest, AWaitingRecordNeverOverwritesNewerProgressOrAnotherAccount) {
  SignIn();
  Serve({.playerLevel = 11, .legendaryPlayerLevel = 1});
  EndLevel();
  // The device overtakes the waiting record, 12 against 11, so play drops the record and starts at
  // once.
  Prefs::SetInt(PLAYER_LEVEL, 12);
  EXPECT_TRUE(PlayStartsALevel());

  Serve({.playerLevel = 30, .legendaryPlayerLevel = 1});
  EndLevel();
  // At the sign-out one record is already waiting and a second request is on its way. Neither may
  // reach the settings, so the level stays at 12.
  account.LoadSaveUserProgress();
  account.SignOut();
  Settle();
  EXPECT_TRUE(PlayStartsALevel());
  EXPECT_EQ(Prefs::GetInt(PLAYER_LEVEL), 12);
}

TEST_F(AccountTest, ABadServerCostsNothingAndLeavesNoPanelOpen) {
  // Each row spoils one thing: the status code, the JSON, the status field, the data or a number's
  // range. 4294967395 is 2^32 + 99, which would pass for level 99 if it were cut to 32 bits.
  const ScriptedServer::Answer answers[] = {
      {500, Found(R"({"PlayerLevel":99,"LegendaryPlayerLevel":1})")},
      {200, "<html>"},
      {200, ""},
      {200, R"({"status":"error","message":"DB error"})"},
      {200, R"({"status":"error"})"},
      {200, R"({"status":"ok"})"},
      {200, Found("[]")},
      {200, Found(R"({"PlayerLevel":0,"LegendaryPlayerLevel":1})")},
      {200, Found(R"({"PlayerLevel":4294967395,"LegendaryPlayerLevel":1})")},
      {200, Found(R"({"PlayerLevel":99,"LegendaryPlayerLevel":1,"CoinCount":-1})")},
      // More than the stored settings hold: kept, it would read as damaged, and as level 1.
      {200, Found(R"({"PlayerLevel":2000000,"LegendaryPlayerLevel":1,"CoinCount":2147483647})")},
      {200, Found(R"({"PlayerLevel":99,"LegendaryPlayerLevel":1000001})")},
  };
  for (const auto& answer : answers) {
    server.SetAnswer(answer);
    SignIn();
    EndLevel();
    EXPECT_FALSE(isPanelOpen) << answer.body;
    EXPECT_TRUE(PlayStartsALevel()) << answer.body;
    account.SignOut();
  }
  EXPECT_EQ(Prefs::GetInt(PLAYER_LEVEL), 10);
  // Only the clear answer that the user is not found may start an upload; after any other error
  // the server could still hold a record that the upload would overwrite.
  EXPECT_EQ(Uploads(), 0);
}

// A damaged value goes up as the game reads it and is written back so: otherwise no upload would go until something
// happened to write that key again.
TEST_F(AccountTest, AValueReadAsDamagedIsRepairedAndUploadedAsTheGameReadsIt) {
  struct Case {
    const char* member;
    PlayerPrefKeys key;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"LegendaryPlayerLevel", LEGENDARY_PLAYER_LEVEL, [] { Prefs::SetInt(LEGENDARY_PLAYER_LEVEL, 0); }},
      {"PlayerLevel", PLAYER_LEVEL, [] { Prefs::SetInt(PLAYER_LEVEL, 0); }},
      {"CoinCount", COIN, [] { Prefs::SetString(COIN, "many"); }},
      {"Language", GAME_LANGUAGE, [] { Prefs::SetInt(GAME_LANGUAGE, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    c.damage();
    const bool isText = c.key == GAME_LANGUAGE;
    const auto read = [&] { return isText ? Json(Prefs::GetString(c.key)) : Json(Prefs::GetInt(c.key)); };
    // Read before the sign-in, this is what the game makes of the damaged value, and both the
    // upload and the repaired setting must equal it.
    const Json asRead = read();
    const auto before = Uploads();
    SignIn();
    ASSERT_EQ(Uploads(), before + 1);
    // The form holds the id first and the record second, hence at(1).
    EXPECT_EQ(Json::parse(DecodeForm(server.Requests().back().body).at(1).second)[c.member], asRead);
    // The check is made for the type that the key is read as: a number stored under the language's
    // key is damaged only as a text.
    EXPECT_FALSE(isText ? Prefs::IsDamaged<std::string>(c.key) : Prefs::IsDamaged<int>(c.key));
    EXPECT_EQ(read(), asRead);
    account.SignOut();
    Settle();
  }
}

// Taken, such a text went back with every upload, and the server refused each one as too long.
TEST_F(AccountTest, TextsTooLongForTheServersFormAreLeftOutEitherWay) {
  const std::string junk(10'000, '7');
  Prefs::SetString(LEGENDARY_AVATAR_COLLECTION, "101");
  // The level of 27 is taken although the texts beside it are refused, so one bad field does not
  // cost the whole record. The 10006 bytes reported are the 10,000 digits and the text's two
  // quotes, each written as %22 in a form.
  Serve({.playerLevel = 27,
         .legendaryPlayerLevel = 1,
         .language = junk,
         .legendaryAvatarCollection = junk,
         .dailyMonthData = "5|" + junk});
  SignIn();
  EXPECT_EQ(Prefs::GetInt(PLAYER_LEVEL), 27);
  EXPECT_EQ(Prefs::GetString(LEGENDARY_AVATAR_COLLECTION), "101");
  EXPECT_THAT(recovered, Contains(HasSubstr("LegendaryAvatarCollection takes 10006 bytes, more than 4096")));

  // However the device's own text came to be so long.
  Prefs::SetString(LEGENDARY_AVATAR_COLLECTION, junk);
  Prefs::SetString(SIGN_IN_PLATFORM_KEY, std::string(5'000, '\x01'));
  // The server still answers with level 27, so a device at 30 is ahead and the level end uploads.
  Prefs::SetInt(PLAYER_LEVEL, 30);
  EndLevel();
  const ScriptedServer::Request upload = server.Requests().back();
  ASSERT_EQ(upload.path, "/set.php");
  EXPECT_LE(upload.body.size(), MAX_FORM_BYTES);
  const Json record = Json::parse(DecodeForm(upload.body).at(1).second);
  EXPECT_EQ(record["PlayerLevel"], 30);
  EXPECT_EQ(record["LegendaryAvatarCollection"], "");
  EXPECT_EQ(record["SignInPlatform"], "");
}

TEST_F(AccountTest, UploadsThatKeepBeingRefusedAreToldOfUntilOneIsStored) {
  // Only the upload's path is refused; reads still get the fixture's answer. The sign-in and the
  // first level end make two refusals, the third raises the warning, and the stored fourth clears
  // it.
  server.SetAnswer({.status = 413}, "/set.php");
  SignIn();
  EndLevel();
  EXPECT_FALSE(account.IsUploadFailing()) << "two refusals may be a passing fault";
  EndLevel();
  EXPECT_TRUE(account.IsUploadFailing());
  server.SetAnswer({.body = R"({"status":"ok","message":"Done."})"}, "/set.php");
  EndLevel();
  EXPECT_FALSE(account.IsUploadFailing());
  EXPECT_EQ(Uploads(), 4);
}

TEST_F(AccountTest, AStalledLoginGivesUpAndTriesAgainWithoutThePanel) {
  host.links.server.Set(State::SILENT);
  SignIn();
  // The panel is still open after 14 seconds and closed by 16, so the login gives up in between.
  Wait(14);
  EXPECT_TRUE(isPanelOpen);
  Wait(2);
  EXPECT_FALSE(isPanelOpen);

  host.links.server.Set(State::WORKING);
  Serve({.playerLevel = 30, .legendaryPlayerLevel = 1});
  Wait(10);
  Settle();
  // The retry succeeds in the background, so its record must not rebuild the scene under the
  // player; it waits for play, as after a level end.
  EXPECT_EQ(Rebuilds(), 0);
  EXPECT_FALSE(PlayStartsALevel());
  EXPECT_FALSE(Prefs::GetBool(SIGN_IN_LOGIN_DATA_PENDING));
}

TEST_F(AccountTest, ASignInThatCannotHappenFailsInTheOpen) {
  // Three ways to fail: a platform that cannot be used here, a card closed by the player, and a
  // host without credentials. Each must report its own failure.
  account.SignIn(FOREIGN);
  account.SignIn(CREDENTIALS);
  TapOnCard("closeButton");
  host.credentials.reset();
  account.SignIn(CREDENTIALS);
  EXPECT_THAT(statuses, AllOf(SizeIs(3), Each(FieldsAre(_, false))));
  EXPECT_FALSE(isPanelOpen);
  EXPECT_FALSE(account.IsSignedIn());
}

TEST_F(AccountTest, TheSocialNetworkLendsANameAndAPictureButDoesNotReplaceTheAccount) {
  SignIn();
  SignInAs(SOCIAL_NETWORK, "Анастасия-Мария Ли");
  EXPECT_EQ(account.GetPlatformType(), EDITOR);
  // The name is cut from 18 characters to 14, counted in letters and not in bytes, so no Cyrillic
  // letter is split.
  EXPECT_EQ(Prefs::GetString(PROFILE_NAME), "Анастасия-Мари");
  EXPECT_THAT(Service<SocialNetworkManager>().GetProfileSprite(),
              AllOf(NotNull(), Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar()));

  // Leaving the network takes its picture file away but keeps the account signed in.
  account.SignOut(SOCIAL_NETWORK);
  EXPECT_TRUE(account.IsSignedIn());
  EXPECT_EQ(Prefs::GetInt(CURRENT_PROFILE_PICTURE_INDEX), 8);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "fb_profile.png"));
}

TEST_F(AccountTest, DeletionNeedsTheServersWordAndKeepsOnlyNoAds) {
  auto& quits = Record<QuitRequestedEvent>();
  // Writes a setting during the quit, after the deletion, to show that such late writes do not
  // bring data back into the store.
  Service<GameLoop>().SubscribeApplicationQuit(*this, [] { Prefs::SetInt(SESSION_COUNT, 3); });
  Prefs::SetBool(NO_AD, true);
  SignIn();
  for (const char* body : {"rubbish", R"({"status":"error"})", R"({"status":"success"})"}) {
    // These two look at the result of the previous round: neither rubbish nor an error may have
    // led to a quit.
    EXPECT_FALSE(isPanelOpen);
    EXPECT_THAT(quits, IsEmpty());
    server.SetAnswer({.body = body});
    account.DeleteUser();
    Settle();
  }
  ASSERT_THAT(quits, SizeIs(1));
  Service<GameLoop>().OnApplicationQuit();
  EXPECT_THAT(store.All(), ElementsAre(testing::Key("devad_no_ad")));
  EXPECT_TRUE(Prefs::GetBool(NO_AD));
}

TEST(SignInTokenTest, GivesItsSubjectOrNothing) {
  // The ids of one, two and three characters make payloads of 11, 12 and 13 bytes, which covers
  // each remainder by three that Base64 without padding can end on. The last id makes the encoding
  // use both - and _, where the URL alphabet differs from the usual one.
  for (const std::string id : {"1", "12", "123", "~~~???"}) {
    EXPECT_EQ(UserIdOfToken("h." + EncodeBase64Url(R"({"sub":")" + id + "\"}") + ".s"), id);
  }
  EXPECT_EQ(UserIdOfToken("h.eyJzdWIiOiI0MiJ9.s"), "42");
  for (const char* token : {"", "h", "h..s", "h.!!.s", "h.e30.s", "h.eyJzdWIiOjF9.s"}) {
    EXPECT_EQ(UserIdOfToken(token), std::nullopt) << token;
  }
}

}  // namespace
}  // namespace loramel
