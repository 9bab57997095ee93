#include "engine/render/sprite.h"

#include <atomic>
#include <future>
#include <thread>

#include "engine/render/decode_thread.h"
#include "engine/render/image.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using SpriteTest = EngineFixture;

TEST_F(SpriteTest, IsSharedWhileInUseAndSceneryIsFreedAfterwards) {
  EXPECT_TRUE(LoadSprite("ui/card")->IsSliced());
  SpritePtr sprite = LoadSprite("brand/loading_background");
  EXPECT_EQ(sprite, LoadSprite("brand/loading_background"));
  const std::weak_ptr texture = sprite->texture;
  sprite.reset();
  EXPECT_TRUE(texture.expired());
}

// A popup's large pictures, loaded ahead, are still decoded when it opens for the second time.
TEST_F(SpriteTest, APreloadedPictureIsKeptHoweverLarge) {
  SpriteLibrary::Get().Preload("spin_wheel/fr");
  const std::weak_ptr kept = LoadSprite("spin_wheel/frame")->texture;
  const std::weak_ptr freed = LoadSprite("spin_wheel/face")->texture;
  EXPECT_FALSE(kept.expired());
  EXPECT_TRUE(freed.expired());
}

// The loading screen's scenery is stored as a JPEG, and is drawn at the size the build made it.
TEST_F(SpriteTest, AnOpaquePictureIsReadFromItsOwnFile) {
  const SpritePtr sprite = LoadSprite("brand/loading_background");
  EXPECT_EQ(sprite->size, Vec2(1320, 2868));
  const Bitmap& pixels = sprite->texture->Pixels();
  EXPECT_EQ(pixels.size, Vec2Int(990, 2151));
  EXPECT_EQ(pixels.ColorAt(495, 1075).a, 1);
}

TEST_F(SpriteTest, AMissingOneIsNamed) {
  EXPECT_THAT([] { LoadSprite("ui/nothing"); }, ThrowsMessage<Error>(HasSubstr("ui/nothing")));
  EXPECT_THAT([&] { Build("image: ui/nothing"); }, ThrowsMessage<Error>(HasSubstr("ui/nothing")));
  for (const char* name : {"emoji:", "emoji:x", "emoji:🦊🦊"}) EXPECT_FALSE(TryLoadSprite(name)) << name;
}

TEST_F(SpriteTest, EmojiHaveTheirColoursAndMayBeSequences) {
  const SpritePtr apple = LoadSprite("emoji:🍎");
  const Color middle = apple->texture->Pixels().ColorAt(68, 80);
  EXPECT_GT(middle.r, middle.b + 0.5f);
  for (const char* name : {"emoji:🇹🇷", "emoji:⚙️", "emoji:👩‍🌾"}) EXPECT_TRUE(TryLoadSprite(name)) << name;
}

TEST_F(SpriteTest, BadBytesFromOutsideAreReported) {
  using namespace std::string_literals;
  const std::string png = Bitmap::Blank({30, 20}).EncodePng();
  const std::string jpegHeader = "\xFF\xD8\xFF\xE0\0\4ab\xFF\xC0\0\x11\x08\0\x14\0\x1E"s;
  const std::string giant = std::string(png).replace(16, 1, "\x7F");
  for (const std::string& bytes : {""s, "<html>"s, png.substr(0, 20), jpegHeader.substr(0, 9), giant}) {
    EXPECT_FALSE(DecodeSprite(bytes, "portrait"));
  }
  EXPECT_THAT(recovered, testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("portrait"))));

  const std::string endless = png.substr(0, png.size() - 12);
  for (const std::string& bodiless : {png.substr(0, 33), endless, jpegHeader}) {
    const SpritePtr sprite = DecodeSprite(bodiless);
    EXPECT_THAT(sprite->size, IsNear(30, 20));
    EXPECT_EQ(sprite->texture->Pixels().ColorAt(0, 0), Color::CLEAR);
  }
  EXPECT_EQ(recovered.size(), 8u);
}

// The size that the header gives is the one that the decoder will make room for, so the two must read the markers
// alike: a frame that the header skipped over could be vast.
TEST_F(SpriteTest, AJpegIsMeasuredByTheFrameThatTheDecoderReads) {
  using namespace std::string_literals;
  const auto frame = [](char code, int height, int width) {
    return "\xFF"s + code + "\0\x11\x08"s + char(height >> 8) + char(height) + char(width >> 8) + char(width);
  };
  const std::string vast = frame('\xC0', 60'000, 60'000);
  const std::string small = frame('\xC0', 20, 30);
  const struct {
    std::string bytes;
    bool isTaken;
  } cases[] = {
      {"\xFF\xD8\0\0\0\x0C\xFF\xE1\0\x1B"s + std::string(6, '\0') + small + std::string(10, '\0') + vast, false},
      {"\xFF\xD8"s + frame('\xC9', 60'000, 60'000) + small, false},
      {"\xFF\xD8\xFF\xDA\0\2"s + small, false},
      {"\xFF\xD8\xFF\xC4\0\2"s + small, true},
      {"\xFF\xD8\xFF\xFF\xFF"s + small.substr(1), true},
      {"\xFF\xD8\xFF\xD0\xFF\0"s + small, true},
  };
  for (const auto& [bytes, isTaken] : cases) {
    const SpritePtr sprite = DecodeSprite(bytes);
    EXPECT_EQ(sprite != nullptr, isTaken) << testing::PrintToString(bytes);
    if (sprite) EXPECT_THAT(sprite->size, IsNear(30, 20));
  }
}

TEST_F(SpriteTest, ALargeTextureDecodesAgainOnlyForDetailThatItForgot) {
  int decodes = 0;
  const Texture texture([&] { return ++decodes, Bitmap::Blank({1001, 1000}); });
  EXPECT_EQ(decodes, 0);
  EXPECT_EQ(texture.Pixels(2).size, Vec2Int(251, 250));
  EXPECT_EQ(texture.Pixels(1).size, Vec2Int(501, 500));
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(texture.Pixels(0).size, Vec2Int(1001, 1000));
  EXPECT_EQ(decodes, 2);
}

// Once the renderer has its own copy, the decoded pixels of a large picture would only be memory held twice.
TEST_F(SpriteTest, ALargeTextureLetsGoOfItsPixelsOnceUploadedAndCanDecodeThemAgain) {
  struct Case {
    Vec2Int size;
    int decodesToDrawAgain;
  };
  for (const auto& [size, decodesToDrawAgain] : {Case{{1001, 1000}, 2}, Case{{100, 100}, 1}}) {
    int decodes = 0;
    const Texture texture([&] { return ++decodes, Bitmap::Blank(size); });
    EXPECT_EQ(texture.Pixels(0).size, size);
    texture.ReleasePixels();
    EXPECT_EQ(texture.Size(), size);
    EXPECT_EQ(decodes, 1) << "the size is remembered";
    EXPECT_EQ(texture.Pixels(0).size, size);
    EXPECT_EQ(decodes, decodesToDrawAgain) << size.x;
  }

  const Texture made(Bitmap::Blank({1001, 1000}));
  made.ReleasePixels();
  EXPECT_EQ(made.Pixels().bytes.size(), 1001u * 1000 * Bitmap::RGBA) << "with nothing to decode from, it keeps them";
}

// The first screen's painter meets its pictures while they are still being decoded beside it, and need not wait to
// learn their size. The decoded size is the one that counts, should the two differ.
TEST_F(SpriteTest, APictureThatIsStillBeingDecodedIsMeasuredWithoutWaiting) {
  using namespace std::chrono_literals;
  const struct {
    std::optional<Vec2Int> measured;
    bool waits;
  } cases[] = {{Vec2Int(40, 30), false}, {std::nullopt, true}};
  for (const auto& [measured, waits] : cases) {
    DecodeThread thread;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> isDecoded = false;
    Texture texture([&, released] {
      released.wait_for(waits ? 0s : 10s);
      isDecoded = true;
      return Bitmap::Blank({20, 10});
    });
    texture.MeasureBy([&] { return measured; });
    texture.Prefetch();
    EXPECT_EQ(texture.Size(), measured.value_or(Vec2Int(20, 10)));
    EXPECT_EQ(isDecoded, waits);
    release.set_value();
    EXPECT_EQ(texture.Pixels().size, Vec2Int(20, 10));
    EXPECT_EQ(texture.Size(), Vec2Int(20, 10));
  }
  const DecodeThread thread;
  EXPECT_EQ(LoadSprite("brand/loading_background")->texture->Size(), Vec2Int(990, 2151));
}

// A bundle brings pictures that may never be shown, so they wait to be put on an image. A source that needs this
// thread, as the emoji font does, is decoded here when it is drawn.
TEST_F(SpriteTest, APictureIsDecodedOnTheSideOnceItIsShownAndOnlyWhereItsSourceMayRun) {
  DecodeThread thread;
  std::atomic<int> decodes = 0;
  std::atomic<std::thread::id> decodedOn;
  const auto sprite = [&](Texture::Decoder decoder) {
    const auto source = [&] {
      decodedOn = std::this_thread::get_id();
      ++decodes;
      return Bitmap::Blank({40, 40});
    };
    return std::make_shared<Sprite>(Sprite{.size = {40, 40}, .texture = std::make_shared<Texture>(source, decoder)});
  };

  const SpritePtr fromBundle = sprite(Texture::Decoder::ANY_THREAD);
  Image& image = Stage().AddChild("picture").Add<Image>();
  EXPECT_EQ(decodes, 0);
  image.SetSprite(fromBundle);
  for (int wait = 0; wait < 500 && decodes == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(decodes, 1);
  EXPECT_NE(decodedOn.load(), std::this_thread::get_id());

  Stage().AddChild("emoji").Add<Image>(sprite(Texture::Decoder::THIS_THREAD)).GetSprite()->texture->Pixels();
  EXPECT_EQ(decodes, 2);
  EXPECT_EQ(decodedOn.load(), std::this_thread::get_id());
}

// The side expects a small window to draw a large picture halved, and keeps only that, unless a painter wants it whole.
TEST_F(SpriteTest, APictureDrawnWholeInASmallWindowIsDecodedOnce) {
  Scene::Get().SetViewport({400, 700});
  const DecodeThread thread;
  for (const bool drawnWhole : {false, true}) {
    std::atomic<int> decodes = 0;
    std::promise<void> release;
    const Texture texture([&, released = release.get_future().share()] {
      if (decodes++ == 0) released.wait();
      return Bitmap::Blank({1000, 1000});
    });
    texture.Prefetch();
    if (drawnWhole) texture.KeepFullDetail();
    release.set_value();
    EXPECT_EQ(texture.Pixels(0).size, Vec2Int(1000, 1000));
    EXPECT_EQ(decodes, drawnWhole ? 1 : 2);
  }
}

}  // namespace
}  // namespace loramel
