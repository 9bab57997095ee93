#include "engine/render/sprite.h"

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

  for (const std::string& bodiless : {png.substr(0, 33), jpegHeader}) {
    const SpritePtr sprite = DecodeSprite(bodiless);
    EXPECT_THAT(sprite->size, IsNear(30, 20));
    EXPECT_EQ(sprite->texture->Pixels().ColorAt(0, 0), Color::CLEAR);
  }
  EXPECT_EQ(recovered.size(), 7u);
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

}  // namespace
}  // namespace loramel
