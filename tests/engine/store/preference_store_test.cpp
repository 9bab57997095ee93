/*
 * Runs a real store in a temporary folder, harms its files between openings, and checks what the
 * next opening returns, reports and leaves on disk. Set changes a value, CommitFrame saves the
 * changes to the main file, and Flush also renews the good copy that stands in when that file is
 * lost or damaged. A folder serves one open store at a time, so each test closes its store, by a
 * scope, a reset or a kill, before it reads the folder through Reopened.
 */
#include "engine/store/preference_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace loramel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The order of the fields matters: file is built from folder, and the reporter's callback counts
// into reports, so both must come after what they use.
class PreferenceStoreTest : public testing::Test {
 protected:
  // The table is returned by value and the temporary store closes before the caller goes on, which
  // frees the folder for the next opening. This is more than a read, since opening may set files
  // aside, restore the good copy or renew it.
  PreferenceTable Reopened() const { return PreferenceStore(folder.Path()).All(); }

  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "preferences.db";
  int reports = 0;
  ErrorReporter reporter{[this](Severity, std::string_view, std::string_view) { ++reports; }};
};

TEST_F(PreferenceStoreTest, AKillLosesOnlyTheFrameItWasIn) {
  // The values try what a careless format would lose: a negative number, the largest float, a
  // string that looks like a number, and an empty string.
  const PreferenceTable saved = {{"coins", -7}, {"timer", 3.4028235e38f}, {"name", "12"}, {"empty", ""}};
  const pid_t child = fork();
  if (child == 0) {
    PreferenceStore store(folder.Path());
    store.Set("deleted", 1);
    store.CommitFrame();
    store.DeleteAll();
    for (const auto& [key, value] : saved) store.Set(key, value);
    store.CommitFrame();
    // This is set but not committed, so -7 must come back. SIGKILL cannot be caught, so no
    // destructor gets a chance to save 99.
    store.Set("coins", 99);
    raise(SIGKILL);
  }
  // Waits until the child is gone, so that it no longer holds the folder when the parent opens it.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(Reopened(), saved);
  EXPECT_EQ(reports, 0);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
  {
    PreferenceStore store(folder.Path());
    store.Set("level", 12);
    store.Flush();
  }
  const std::string whole = ReadFile(file).value();
  // Rubbish of the right length, an empty file, and one cut off in the middle.
  const std::string damages[] = {std::string(whole.size(), 'x'), "", whole.substr(0, whole.size() / 2)};
  for (const std::string& damaged : damages) {
    WriteFileAtomically(file, damaged);
    EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 12}}));
    // Each reopening has just added one report, so the count is also the number in the file's
    // name: 1, 2, then 3.
    EXPECT_EQ(ReadFile(folder.Path() / fmt::format("preferences.damaged-{}.db", reports)), damaged);
  }
  EXPECT_EQ(reports, 3);

  WriteFileAtomically(file, damages[0]);
  WriteFileAtomically(folder.Path() / "preferences.good.db", damages[0]);
  {
    const PreferenceStore anew(folder.Path());
    EXPECT_TRUE(anew.All().empty());
    EXPECT_TRUE(anew.IsNewAfterDamage());
  }
  // The mark belongs to the opening that met the damage; the next one finds a sound, empty store.
  EXPECT_FALSE(PreferenceStore(folder.Path()).IsNewAfterDamage());
}

// The good copy is as old as the last flush, and opening a store renews it, so a new game must never be opened over it.
TEST_F(PreferenceStoreTest, AMissingFileIsReplacedByTheLastGoodCopyAndItsLeftLogIsSetAside) {
  const std::filesystem::path goodCopy = folder.Path() / "preferences.good.db";
  {
    PreferenceStore store(folder.Path());
    store.Set("level", 12);
    store.Flush();
    // Committed but not flushed, so the good copy stays at 12, and 12 is what a lost main file
    // comes back as.
    store.Set("level", 13);
    store.CommitFrame();
  }
  std::filesystem::remove(file);
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 12}}));
  EXPECT_EQ(reports, 1);
  std::filesystem::remove(file);
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 12}})) << "the good copy was overwritten";

  std::filesystem::remove(file);
  WriteFileAtomically(folder.Path() / "preferences.db-wal", "a log of the lost file");
  WriteFileAtomically(folder.Path() / "preferences.db-shm", "its index");
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 12}}));
  // The log is kept under a numbered name because it may hold changes, while its index is simply
  // removed.
  EXPECT_EQ(ReadFile(folder.Path() / "preferences.damaged-1.db-wal"), "a log of the lost file");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.db-shm"));
  EXPECT_EQ(reports, 4);

  // A damaged file that comes later takes a name of its own.
  WriteFileAtomically(file, "rubbish");
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 12}}));
  // The number 1 is already taken by the log, although that has another ending, so the file
  // becomes 2.
  EXPECT_EQ(ReadFile(folder.Path() / "preferences.damaged-2.db"), "rubbish");

  // Without the good copy the file serves as before, and makes a new one.
  std::filesystem::remove(goodCopy);
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 12}}));
  EXPECT_TRUE(std::filesystem::exists(goodCopy));
  EXPECT_EQ(reports, 5);

  // A good copy that cannot be read may still hold the game.
  std::filesystem::remove(file);
  std::filesystem::remove(goodCopy);
  std::filesystem::create_directory(goodCopy);
  // Starting afresh here would put an empty game in place of one that may still be recovered, so
  // the opening is refused and the directory left alone.
  EXPECT_THAT([&] { Reopened(); }, ThrowsMessage<Error>(HasSubstr("cannot be read")));
  EXPECT_TRUE(std::filesystem::is_directory(goodCopy));

  // Without either it is a new game, and says nothing.
  std::filesystem::remove(goodCopy);
  EXPECT_TRUE(Reopened().empty());
  EXPECT_EQ(reports, 5);
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndSavingResumesWhenThereIsRoom) {
  std::optional<PreferenceStore> store(std::in_place, folder.Path());
  store->Set("level", 1);
  store->CommitFrame();

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // A file size limit of one byte plays the full disk. Only the soft limit is lowered, so that it
  // can be raised again. SIGXFSZ has to be ignored first, since by default it ends the process
  // instead of letting the write fail.
  const rlimit full{1, usual.rlim_max};
  const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store->Set("level", 2);
  store->CommitFrame();
  store->Flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, usualHandler);
  EXPECT_EQ(reports, 1);

  // The store still holds its own folder, so a copy is opened to see what had reached the disk:
  // the 1 from before the limit.
  TemporaryFolder copy;
  std::filesystem::copy(folder.Path(), copy.Path());
  EXPECT_EQ(PreferenceStore(copy.Path()).All(), (PreferenceTable{{"level", 1}}));

  // Once there is room, the next frame saves what waited, with no new change.
  EXPECT_TRUE(store->IsSavingFailing());
  store->CommitFrame();
  EXPECT_FALSE(store->IsSavingFailing());
  store->Set("coins", 5);
  store->CommitFrame();
  store.reset();
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 2}, {"coins", 5}}));
}

TEST_F(PreferenceStoreTest, AFolderThatIsTakenOrUnusableIsNamed) {
  {
    const PreferenceStore first(folder.Path());
    EXPECT_THAT([&] { Reopened(); }, ThrowsMessage<Error>(HasSubstr("already running")));
    // The path leads below a regular file, so no folder can be made there.
    EXPECT_THAT([&] { PreferenceStore store(file / "below"); }, ThrowsMessage<Error>(HasSubstr("below")));
  }
  std::filesystem::remove(folder.Path() / "lock");
  std::filesystem::create_directory(folder.Path() / "lock");
  EXPECT_THAT([&] { Reopened(); },
              ThrowsMessage<Error>(HasSubstr("lock that keeps a second game away is a directory")));
}

// A refused start is tried again by the player: each try says what is wrong and what to do, and sets nothing aside
// twice.
TEST_F(PreferenceStoreTest, ARefusalNamesItsCauseAndRemedyAndSetsTheSameFileAsideOnce) {
  const std::filesystem::path goodCopy = folder.Path() / "preferences.good.db";
  {
    PreferenceStore store(folder.Path());
    store.Set("level", 12);
    store.Flush();
  }
  WriteFileAtomically(file, "rubbish");
  std::filesystem::remove(goodCopy);
  std::filesystem::create_directory(goodCopy);
  // The first try puts a copy aside as number 1 and leaves the damaged file in place; the later
  // tries meet the same bytes and must not add a number 2.
  for (int start = 0; start < 3; ++start) {
    EXPECT_THAT([&] { Reopened(); },
                ThrowsMessage<Error>(AllOf(HasSubstr("(Is a directory)"), HasSubstr("Move it out of the folder"))));
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.damaged-1.db"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.damaged-2.db"));
  EXPECT_EQ(ReadFile(file), "rubbish");
}

TEST_F(PreferenceStoreTest, AGoodCopyThatCannotBeWrittenBesideASoundFileIsToldOnceAsThat) {
  const std::filesystem::path goodCopy = folder.Path() / "preferences.good.db";
  std::vector<std::string> told;
  const ErrorReporter telling(
      [&](Severity, std::string_view, std::string_view message) { told.emplace_back(message); });
  {
    PreferenceStore store(folder.Path());
    store.Set("level", 12);
    store.Flush();
  }
  std::filesystem::remove(goodCopy);
  std::filesystem::create_directory(goodCopy);
  {
    PreferenceStore store(folder.Path());
    // The main file takes each change, so saving does not count as failing, and three flushes that
    // cannot renew the copy give a single message. The last value is 13 + 2 = 15.
    for (int flush = 0; flush < 3; ++flush) {
      store.Set("level", 13 + flush);
      store.CommitFrame();
      store.Flush();
      EXPECT_FALSE(store.IsSavingFailing());
    }
  }
  EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr("The last good copy cannot be renewed, though the game is saved"),
                                      HasSubstr("Is a directory"), HasSubstr("Move it out of the folder"))));
  std::filesystem::remove(goodCopy);
  EXPECT_EQ(Reopened(), (PreferenceTable{{"level", 15}}));
}

}  // namespace
}  // namespace loramel
