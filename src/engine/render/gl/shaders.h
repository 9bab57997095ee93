#pragma once

#include <future>
#include <map>

#include "engine/render/drawing.h"
#include "engine/render/gl/gl_helper.h"
#include "engine/render/gl/gl_object.h"

namespace loramel {

// The shader programs, all compiled by the helper from the start, those of a first screen first.
class Shaders {
 public:
  static constexpr int PICTURE_UNIT = 0;
  static constexpr int MASK_UNIT = 1;

  explicit Shaders(GlHelper& helper);
  Shaders(const Shaders&) = delete;
  ~Shaders();

  // Waits for the program's compiling, and throws when the driver refused it.
  void Prepare(Shading shading, bool masked);
  void Use(Shading shading, bool masked);

 private:
  using Key = std::pair<Shading, bool>;

  std::map<Key, std::future<GLuint>> _compiling;
  std::map<Key, GLuint> _programs;
};

}  // namespace loramel
