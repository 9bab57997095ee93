#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/drawing.h"

namespace loramel {

class GlBackend;
class Scene;

// Records what the scene shows in its viewport. Needs no graphics card.
void PaintScene(Scene& scene, Drawing& drawing);

// Draws scenes into a window, which must exist for as long as the renderer does.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Fills the scene's viewport and clears its dirty mark. The window shows the frame once it is presented.
  void Draw(Scene& scene);

  // The frame just drawn; ask before presenting it.
  Bitmap ReadPixels() const;
  void SavePng(const std::filesystem::path& path) const;

  // Of the last frame.
  int DrawCalls() const { return _drawCalls; }
  // Pictures and glyph sheets on the graphics card.
  int TextureCount() const;

 private:
  std::unique_ptr<GlBackend> _backend;
  Drawing _drawing;
  int _drawCalls = 0;
};

}  // namespace loramel
