/*
 * Loads asset bundles from a scripted HTTP server that stands for the bucket, and checks when a
 * request is served from memory, from the disk cache or by download. Callbacks write their outcome
 * into a shared list of answers, and Settle steps frames until the pending ones have arrived. A
 * successful load holds the bundle in memory until UnloadBundle releases it, so tests that want to
 * see the disk cache must let go first.
 */
#include <zip.h>

#include "host/bundle_store.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_hold.h"
#include "support/platform_fixture.h"
#include "support/servers.h"

namespace loramel {
namespace {

using namespace testing;
using Bundles = DevadAssetBundleManager;

class BundlesTest : public PlatformFixture {
 protected:
  BundlesTest() {
    SetRemote(RC::aws_parameters,
              fmt::format(R"({{"s3_bucket_url": "{}", "s3_requests_active": 1, "s3_retry_active": 1}})", bucket.Url()));
    Bundles::Init();
    Publish("poem", "roses");
  }

  std::string Zip(const std::string& fileName, std::string_view text) const {
    const auto file = folder.Path() / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The archive only points at the text and reads it when zip_close writes the file, so the text
    // must live until then.
    zip_file_add(archive, fileName.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    zip_close(archive);
    return ReadFile(file).value();
  }
  // The server gives this one answer whatever path is asked for. The name only labels the file
  // inside the archive.
  void Publish(const std::string& name, std::string_view text) { bucket.SetAnswer({.body = Zip(name + ".txt", text)}); }

  auto NoteText() {
    return [this](std::shared_ptr<const TextAssetBundle> bundle) { answers.push_back(bundle->text); };
  }
  Action NoteFailure() {
    return [this] { answers.push_back("failed"); };
  }
  void Settle() {
    AwaitAnswers([this] { Step(); });
  }
  // Lets go of it again.
  std::string Read(const std::string& name) {
    Bundles::GetAssetBundle<TextAssetBundle>(*this, name, NoteText(), NoteFailure());
    Settle();
    Bundles::UnloadBundle(name);
    // Empties the list for the next read. at(0) throws if no answer came, rather than reading past
    // the end.
    return std::exchange(answers, {}).at(0);
  }

  ScriptedServer bucket;
  std::vector<std::string> answers;
};

TEST_F(BundlesTest, DownloadsOncePerVersion) {
  EXPECT_EQ(Read("poem"), "roses");
  // The bucket now holds other text, but the version has not changed, so the next read must still
  // give the old one without a second request.
  Publish("poem", "violets");
  EXPECT_EQ(Read("poem"), "roses");
  EXPECT_THAT(bucket.Requests(), ElementsAre(FieldsAre("/production/AndroidV2/poem", "", "")));
  SetRemote(RC::asset_bundle_versions, R"({"poem": 2})");
  CompleteFetch();
  EXPECT_EQ(Read("poem"), "violets");
}

TEST_F(BundlesTest, ASectionFromTheStandInBucketStaysWhenTheBucketHasGone) {
  ServerProcess server;
  // The content is that of section 2, so the answers below name section 2 although section99 was
  // asked for.
  WriteFileAtomically(server.Folder() / "bundles/section99.zip", engine.resources.Read("bundles/section2.zip"));
  SetRemote(RC::aws_parameters, Json{{"s3_bucket_url", server.GameSettings().bucketUrl}}.dump());
  CompleteFetch();
  // The first visit downloads and the second finds the server stopped. Unloading inside the
  // callback makes sure the second is served from disk, not memory.
  for (int visit = 0; visit < 2; ++visit) {
    Bundles::GetAssetBundle<SectionAssetBundle>(*this, "section99", [this](auto section) {
      answers.push_back(fmt::format("{} in {} stages", section->sectionId, section->flowerStageArray.size()));
      Bundles::UnloadBundle("section99");
    });
    Settle();
    server.Stop();
  }
  EXPECT_THAT(answers, ElementsAre("2 in 3 stages", "2 in 3 stages"));
}

TEST_F(BundlesTest, ADamagedDownloadLeavesTheCacheAlone) {
  Read("poem");
  SetRemote(RC::asset_bundle_versions, R"({"poem": 2})");
  CompleteFetch();
  const std::string zip = Zip("poem.txt", "violets");
  // The three cases are an archive cut in half, one whose text no longer fits its checksum, and an
  // empty body. The replacement word has the same length, so the archive's structure stays intact.
  for (const std::string& damaged :
       {zip.substr(0, zip.size() / 2), ReplaceAll(zip, "violets", "violate"), std::string()}) {
    bucket.SetAnswer({.body = damaged});
    EXPECT_EQ(Read("poem"), "failed");
  }
  EXPECT_THAT(recovered, Contains(HasSubstr("Failed to get content of AssetBundle: poem")));
  // The good version 1 stays and nothing is stored as version 2. The reads above still fail, as
  // the old version is not given out in place of the new.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "cache/bundles/poem/1.zip"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "cache/bundles/poem/2.zip"));
}

TEST_F(BundlesTest, RetriesEveryMinuteUntilItHasTheBundle) {
  bucket.SetAnswer({.status = 503});
  EXPECT_EQ(Read("poem"), "failed");
  // The retry is due at 60 seconds: at 59 there is still one request, and one second later the
  // second goes out and fails as well.
  Wait(59);
  Settle();
  EXPECT_THAT(bucket.Requests(), SizeIs(1));
  Wait(1);
  Settle();
  Publish("poem", "roses");
  Wait(60);
  Settle();
  // Nobody holds what the retry brought, so it waits on disk rather than in memory.
  EXPECT_FALSE(Bundles::IsCached("poem"));
  // Two more intervals pass without a request, so success has ended the retries.
  Wait(120);
  EXPECT_THAT(bucket.Requests(), SizeIs(3));
  EXPECT_EQ(Read("poem"), "roses");
  EXPECT_FALSE(Bundles::IsCached("poem"));
  EXPECT_THAT(bucket.Requests(), SizeIs(3));
}

TEST_F(BundlesTest, OneLoadServesEveryWaiterThatIsStillThere) {
  Scope gone;
  // This waiter lets go while others are still to be served, which must not take the bundle away
  // from them.
  Bundles::GetAssetBundle<TextAssetBundle>(*this, "poem", [](auto) { Bundles::UnloadBundle("poem"); });
  Bundles::GetAssetBundle<TextAssetBundle>(gone, "poem", NoteText());
  Bundles::GetAssetBundleQueued<TextAssetBundle>(*this, "poem", NoteText());
  // Asking for the same bundle as another type fails for this caller alone.
  Bundles::GetAssetBundle<SectionAssetBundle>(*this, "poem", nullptr, NoteFailure());
  gone.CancelAll();
  Settle();
  EXPECT_THAT(answers, ElementsAre("roses", "failed"));
  EXPECT_THAT(bucket.Requests(), SizeIs(1));
  // Only the queued request still holds the bundle. The first released its hold, the cancelled one
  // took none and the one with the wrong type failed.
  EXPECT_EQ(Bundles::GetRetainCount("poem"), 1);
  Bundles::UnloadBundle("poem");
  // One release more than there are holds has to be harmless.
  Bundles::UnloadBundle("poem");
  EXPECT_FALSE(Bundles::IsCached("poem"));
}

TEST_F(BundlesTest, QueuedLoadsTakeTurns) {
  // Offline, a load fails at once, so the number of answers shows that the queue takes one request
  // per frame.
  host.GetDevice().isOnline = false;
  for (const char* name : {"a", "b", "c"})
    Bundles::GetAssetBundleQueued<TextAssetBundle>(*this, name, nullptr, NoteFailure());
  for (size_t frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_THAT(answers, SizeIs(frame));
  }
}

// A holder's bundle that is already on this computer is read at once, even while the queue waits for a download.
TEST_F(BundlesTest, AHolderWaitsInTheQueueOnlyForADownload) {
  EXPECT_EQ(Read("poem"), "roses");
  // The stall keeps the queue busy while the two holders ask.
  bucket.SetAnswer({.body = Zip("verse.txt", "tulips"), .stallSeconds = 0.5f});
  Bundles::GetAssetBundleQueued<TextAssetBundle>(*this, "verse", NoteText(), NoteFailure());
  BundleHold inTheBucket;
  BundleHold onDisk;
  inTheBucket.Request<TextAssetBundle>("verse", NoteText(), NoteFailure());
  onDisk.Request<TextAssetBundle>("poem", NoteText(), NoteFailure());
  Step();
  EXPECT_THAT(answers, ElementsAre("roses"));
  Settle();
  EXPECT_THAT(answers, ElementsAre("roses", "tulips", "tulips"));
  EXPECT_TRUE(inTheBucket.IsLoaded());
  // One request fetched poem and one fetched verse, so the holder shared the download already
  // under way.
  EXPECT_THAT(bucket.Requests(), SizeIs(2));
}

TEST_F(BundlesTest, ANameCannotLeaveItsFolder) {
  for (const char* name : {"../poem", "/poem", "poem?x", ""}) EXPECT_EQ(Read(name), "failed");
  // Past the retry interval, to show that a refused name is not tried again later either.
  Wait(61);
  EXPECT_THAT(bucket.Requests(), IsEmpty());
}

}  // namespace
}  // namespace loramel
