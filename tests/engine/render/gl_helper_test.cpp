/*
 * Checks that GlHelper runs jobs on another thread whose textures the drawing thread can then use,
 * and that it falls back to running them within the call when there is no context to share.
 * Results and exceptions both come back through the future that Run returns.
 */
#include "engine/render/gl/gl_helper.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/render/gl/gl_object.h"
#include "engine/window/window.h"

namespace loramel {
namespace {

constexpr Vec2Int SIZE{2, 2};
constexpr uint8_t RED[] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};

// OpenGL ES has no direct way to read a texture, so it is attached to a temporary framebuffer and
// read from there. The default framebuffer is bound again before returning.
std::vector<uint8_t> ReadBack(GLuint texture) {
  const GlFramebuffer framebuffer = GlFramebuffer::Make();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  std::vector<uint8_t> pixels(std::size(RED));
  glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

TEST(GlHelperTest, MakesBesideTheDrawingWhatTheDrawingThenUsesAndPassesOnFailures) {
  // Must exist before the helper, which shares its context, and is destroyed after it.
  const Window window({.size = Vec2Int(64, 64), .offscreen = true});
  GlHelper helper;
  ASSERT_TRUE(helper.IsBeside());
  const std::thread::id drawing = std::this_thread::get_id();
  std::future<GlTexture> made = helper.Run([&] {
    EXPECT_TRUE(std::this_thread::get_id() != drawing);
    GlTexture texture = MakeGlTexture(SIZE);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, RED);
    return texture;
  });
  // The exception is kept in the future and thrown again by get, on the thread that asks.
  std::future<int> refused = helper.Run([]() -> int { throw std::runtime_error("refused"); });

  // Waits for the job, so the texture is complete before it is read here.
  const GlTexture texture = made.get();
  EXPECT_THAT(ReadBack(texture.Id()), testing::ElementsAreArray(RED));
  EXPECT_THROW(refused.get(), std::runtime_error);
}

TEST(GlHelperTest, WithoutAContextToShareWithDoesEachJobInTheCall) {
  GlHelper helper;
  EXPECT_FALSE(helper.IsBeside());
  const std::thread::id caller = std::this_thread::get_id();
  EXPECT_TRUE(helper.Run([] { return std::this_thread::get_id(); }).get() == caller);
}

}  // namespace
}  // namespace loramel
