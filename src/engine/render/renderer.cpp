/*
 * Draws a scene in two steps: PaintScene records its graphics in a Drawing, and Renderer::Draw
 * then submits that drawing to the backend and keeps the draw call count. While recording, each
 * item's mask index goes through MaskRegions, which narrows the window mask by mask, outermost
 * first, and remembers the results for this one painting.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/base/files.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/render/painter.h"
#include "engine/scene/graphic.h"
#include "engine/scene/mask.h"
#include "engine/scene/scene.h"

namespace loramel {
namespace {

// Works out each mask's region once, and only when something is drawn through it.
class MaskRegions {
 public:
  MaskRegions(Painter& painter, std::span<const MaskLink> links)
      : _painter(painter), _links(links), _regions(links.size()) {}

  // Recurses outwards until NO_MASK gives the whole window, so each chain of links must end there.
  // An empty outer region is passed on without asking the inner mask.
  ClipRegion Of(int index) {
    if (index == NO_MASK) return _painter.WholeWindow();
    if (!_regions[index]) {
      const ClipRegion outer = Of(_links[index].outer);
      _regions[index] = outer.IsEmpty() ? outer : _links[index].mask->Restrict(_painter, outer);
    }
    return *_regions[index];
  }

 private:
  Painter& _painter;
  std::span<const MaskLink> _links;
  std::vector<std::optional<ClipRegion>> _regions;
};

}  // namespace

void PaintScene(Scene& scene, Drawing& drawing) {
  drawing.Clear();
  // The origin lies in the middle of the view: a window of 800 by 600 spans -400 to 400 and -300
  // to 300.
  Painter painter(drawing, {scene.WindowSize() / -2.0f, scene.WindowSize() / 2.0f}, scene.Viewport());
  const DrawOrder& order = scene.CollectDrawOrder();
  MaskRegions regions(painter, order.Masks());
  for (const DrawItem& item : order.Items()) {
    Guarded(item.node->Name(), [&] {
      const ClipRegion region = regions.Of(item.mask);
      if (region.IsEmpty()) return;
      // Must follow regions.Of, since a mask may draw its shape with this same painter and leave
      // its own transform behind.
      painter.Begin(item.node->WorldTransform(), item.alpha, region);
      item.graphic->Draw(painter);
    });
  }
}

Renderer::Renderer() : _backend(std::make_unique<GlBackend>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene) {
  PaintScene(scene, _drawing);
  scene.ClearDirty();
  _drawCalls = _backend->Submit(_drawing, scene.Viewport());
}

Bitmap Renderer::ReadPixels() const { return _backend->ReadPixels(); }

void Renderer::SavePng(const std::filesystem::path& path) const {
  WriteFileAtomically(std::filesystem::absolute(path), ReadPixels().EncodePng());
}

int Renderer::TextureCount() const { return _backend->TextureCount(); }

}  // namespace loramel
