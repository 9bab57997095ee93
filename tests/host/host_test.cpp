#include "host/desktop/desktop_entry.h"
#include "host/desktop/journal.h"
#include "host/game_server.h"
#include "support/platform_fixture.h"
#include "support/servers.h"

namespace loramel {
namespace {

using namespace testing;

TEST(SettingsTest, NamesTheFaultWithoutQuotingAValue) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.json";
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"serverAccessKey\": \"hush", "line 2 is not valid JSON"},
      {R"(["hush"])", "one JSON object"},
      {R"({"serverKey": "hush"})", R"(no setting "serverKey")"},
      {R"({"serverUrl": "file:///hush"})", "must begin with http"},
      {R"({"serverAccessKey": "hush\r\nX: y"})", "must be one line"},
      {R"({"attributionTokens": {"level_10": 5}})", "must be a text"},
  };
  for (const auto& [text, fault] : cases) {
    WriteFileAtomically(file, text);
    EXPECT_THAT([&] { Settings::Load(file); },
                ThrowsMessage<Error>(AllOf(HasSubstr(file.string()), HasSubstr(fault), Not(HasSubstr("hush")))));
  }
  // The slash is added on loading because callers append a name directly, as in serverUrl +
  // "get.php".
  WriteFileAtomically(file, R"({"serverUrl": "https://example.org/game"})");
  EXPECT_EQ(Settings::Load(file).serverUrl, "https://example.org/game/");
  // An empty or blank file counts as no settings, not as broken JSON.
  for (const char* nothing : {"", " \n\t\r\n"}) {
    WriteFileAtomically(file, nothing);
    EXPECT_EQ(Settings::LoadIfPresent(file).serverUrl, "");
  }
}

TEST(JournalTest, ARecordAfterACutOffLineStandsOnItsOwn) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "log";
  const Journal journal(file);
  // The damage is a record without its end or line break, an empty line, and a stray byte after a
  // broken line. A record appended straight onto the first or last would be lost with it, so it
  // has to begin on a new line.
  for (const char* damage : {R"({"name":"cut off)", "\n", "garbage\n\x01"}) {
    WriteFileAtomically(file, damage);
    journal.Append({{"name", "first"}});
    journal.Append({{"name", "second"}});
    std::vector<std::string> names;
    for (const std::string& line : Split(*ReadFile(file), "\n")) {
      // With exceptions turned off, a damaged line gives a discarded value, which is no object and
      // is passed over.
      const Json record = Json::parse(line, nullptr, false);
      if (record.is_object()) names.push_back(record.at("name"));
    }
    EXPECT_THAT(names, ElementsAre("first", "second")) << damage;
    EXPECT_TRUE(ReadFile(file)->ends_with("}\n"));
  }
}

TEST(JournalTest, StaysWithinTwoFiles) {
  const TemporaryFolder folder;
  const Journal journal(folder.Path() / "log");
  // Forty texts of a tenth of the limit come to about four times MAX_BYTES, so older records must
  // have been dropped for the folder to stay within twice the limit.
  for (int line = 0; line < 40; ++line) journal.Append({{"text", std::string(Journal::MAX_BYTES / 10, 'x')}});
  uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
  EXPECT_LE(total, 2 * Journal::MAX_BYTES);
}

using HostTest = PlatformFixture;

// A game started with --data-dir writes shortcuts that start it on that folder again, whatever its name holds: each
// word is quoted for the Exec line, and the line again as a value of the entry.
TEST_F(HostTest, TheShortcutsOfAGameInAFolderOfItsOwnKeepThatFolder) {
  const TemporaryFolder folder;
  const std::string data = (folder.Path() / "Ada's \"games\" $HOME 100%").string();
  ServiceLink link;
  DesktopEntry entry(folder.Path(), "", {"--data-dir", data}, link);
  entry.AddShortcut({"1", "Play", "Play the next level", "pictures/brand/icon.png"});
  const std::string written = ReadFile(folder.Path() / DesktopEntry::FILE_NAME).value();
  // Written out, a quote in the name becomes \" for the Exec line and then \\" as an entry value,
  // and $ likewise becomes \\$. The percent sign is doubled because a single one begins a field
  // code; fmt leaves both signs as they are.
  const std::string quoted = fmt::format("\"{}/Ada's \\\\\"games\\\\\" \\\\$HOME 100%%\"", folder.Path().string());
  // The leading quote closes the program's own path, and the line break shows that nothing follows
  // the folder here, while the shortcut's line goes on with its id.
  EXPECT_THAT(written, HasSubstr(fmt::format("\" \"--data-dir\" {}\n", quoted)));
  EXPECT_THAT(written, HasSubstr(fmt::format("\" \"--data-dir\" {} --shortcut 1\n", quoted)));
  // The menu leaves the entry out once this program is gone.
  EXPECT_THAT(written,
              HasSubstr(fmt::format("\nTryExec={}\n", std::filesystem::read_symlink("/proc/self/exe").string())));
}

// Earlier versions wrote the player's entry under the installed entry's name, which hid that one. The game takes such
// an entry away as it publishes its shortcuts, and leaves an install's own entry (as in ~/.local) alone.
TEST_F(HostTest, TakesAwayTheEntryThatEarlierVersionsWroteUnderTheInstalledName) {
  // The two entries differ only in their Exec line, so that line decides: the quoted full path
  // goes, the bare program name stays.
  const struct {
    const char* exec;
    bool kept;
  } cases[] = {{"Exec=\"/opt/old/bin/loramel\"\n", false}, {"Exec=loramel\n", true}};
  for (const auto& [exec, kept] : cases) {
    const TemporaryFolder folder;
    const auto earlier = folder.Path() / DesktopEntry::INSTALLED_FILE_NAME;
    WriteFileAtomically(earlier, fmt::format("[Desktop Entry]\nType=Application\nName=Loramel Word Search\n{}", exec));
    ServiceLink link;
    DesktopEntry entry(folder.Path(), "", {}, link);
    entry.AddShortcut({"1", "Play", "Play the next level", "pictures/brand/icon.png"});
    EXPECT_EQ(std::filesystem::exists(earlier), kept) << exec;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / DesktopEntry::FILE_NAME));
  }
}

TEST_F(HostTest, OpensOnlyWebAndMailAddresses) {
  for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org", "mailto:a@example.org"}) {
    host.device->OpenUrl(url);
  }
  EXPECT_THAT(host.GetDevice().openedUrls, ElementsAre("https://example.org", "mailto:a@example.org"));
}

TEST_F(HostTest, SellsOnlyWhatThePlayerConfirms) {
  std::vector<bool> answers;
  for (const char* button : {"closeButton", "confirmPurchaseButton"}) {
    host.store->Purchase(*this, {.coins = 500}, [&](bool bought) { answers.push_back(bought); });
    TapOnCard(button);
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  // The clock must run at normal speed once the cards are closed, whichever button closed them.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HostTest, KeepsActivatedRemoteValuesForTheNextStart) {
  ServerProcess server;
  const auto fetch = [&](RemoteConfig& config) {
    bool fetched = false;
    config.Fetch([&](bool succeeded) { fetched = succeeded; });
    // The callback writes to a local variable, so the answer has to arrive before the lambda
    // returns.
    AwaitAnswers([this] { Step(); });
    return fetched;
  };
  WriteFileAtomically(server.Folder() / "remote_config.json", R"({"rate_us_levels": "7"})");
  HttpRemoteConfig first(folder.Path(), server.GameSettings().remoteConfigUrl, host.links.remoteConfig);
  ASSERT_TRUE(fetch(first));
  // Fetched values stay out of sight until Activate.
  EXPECT_EQ(first.Find("rate_us_levels"), std::nullopt);
  first.Activate();

  // The second configuration shares the folder but gets a page that is no JSON. Its fetch fails,
  // and Activate must then leave the 7 kept by the first in force instead of clearing it.
  WriteFileAtomically(server.Folder() / "remote_config.json", "<html>");
  HttpRemoteConfig second(folder.Path(), server.GameSettings().remoteConfigUrl, host.links.remoteConfig);
  EXPECT_FALSE(fetch(second));
  second.Activate();
  EXPECT_EQ(second.Find("rate_us_levels"), "7");
}

TEST_F(HostTest, TheStandInServerGuardsItsRecordsAndItsFolder) {
  ServerProcess server;
  const Settings settings = server.GameSettings();
  // The file gives the encoded step up, ..%2F, something to find; without it a 404 would prove
  // nothing.
  WriteFileAtomically(server.Folder() / "outside.zip", "x");
  const auto post = [&](const std::string& key) {
    return WebRequest{settings.serverUrl + "get.php", true, "id=1", {{ACCESS_KEY_HEADER, key}}};
  };
  const std::pair<WebRequest, int> cases[] = {{post(settings.serverAccessKey), 200},
                                              {post("wrong"), 403},
                                              {post(""), 403},
                                              {{settings.bucketUrl + "production/AndroidV2/..%2Foutside"}, 404}};
  for (const auto& [request, status] : cases) {
    host.web->Send(*this, request, [status](const WebResponse& answer) { EXPECT_EQ(answer.status, status); });
  }
  // Without this wait the test could end before any status has been compared.
  AwaitAnswers([this] { Step(); });
}

}  // namespace
}  // namespace loramel
