/*
 * Gives an OpenGL object a single owner that deletes it on destruction, and offers a helper that
 * allocates a texture. An id of zero means that nothing is held, which is how default and
 * moved-from owners end without deleting anything.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/base/math.h"

namespace loramel {

// Owns one OpenGL object. The context must outlive it.
template <auto Create, auto Delete>
class GlObject {
 public:
  GlObject() = default;
  GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  // Taking the argument by value swaps the old object into `other`, which deletes it as the call
  // ends, so assigning `{}` frees at once.
  GlObject& operator=(GlObject other) noexcept {
    std::swap(_id, other._id);
    return *this;
  }
  ~GlObject() {
    if (_id) Delete(1, &_id);
  }

  static GlObject Make() {
    GlObject object;
    Create(1, &object._id);
    return object;
  }

  GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// A smoothly sampled texture with undefined contents. It is left bound.
inline GlTexture MakeGlTexture(Vec2Int size, GLenum format = GL_RGBA8) {
  GlTexture texture = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  // The storage is fixed at one level, so another size needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace loramel
