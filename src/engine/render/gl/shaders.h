#pragma once

#include <map>

#include "engine/render/drawing.h"
#include "engine/render/gl/gl_object.h"

namespace loramel {

// The shader programs, each compiled when it is first needed.
class Shaders {
 public:
  static constexpr int PICTURE_UNIT = 0;
  static constexpr int MASK_UNIT = 1;

  Shaders() = default;
  Shaders(const Shaders&) = delete;
  ~Shaders();

  // Compiles the program unless it already is.
  void Prepare(Shading shading, bool masked);
  void Use(Shading shading, bool masked);

 private:
  std::map<std::pair<Shading, bool>, GLuint> _programs;
};

}  // namespace loramel
