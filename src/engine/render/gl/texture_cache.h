#pragma once

#include <map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

namespace loramel {

// Keeps on the graphics card what is being drawn, at the size it is being drawn.
//
// Small pictures share one atlas, so that most of a screen is a single batch. Choosing the level before the upload
// instead of using mipmaps leaves every pixel one bilinear sample, and spares the memory of detail nobody sees.
class TextureCache {
 public:
  struct Placement {
    GLuint texture = 0;
    Vec2 uvOrigin{0};
    Vec2 uvScale{1};
    // Every texel has full alpha, so whatever is drawn with it at full alpha hides what lies beneath.
    bool opaque = false;
  };

  TextureCache();

  // Frees what has died or has not been drawn for long.
  void BeginFrame();
  // Holds for the rest of the frame.
  Placement Place(const Texture& texture, int level);
  // The texture that `Place` will answer with, made ahead without waiting for a picture that is still being decoded
  // beside us. Its contents are undefined until then.
  GLuint Reserve(const Texture& texture, int level);
  // A white spot on the atlas, with which a solid colour joins the pictures' batch.
  Placement White() { return Place(_white, 0); }

  int Count() const { return static_cast<int>(_entries.size()); }
  // Whether pictures share this texture.
  bool IsShared(GLuint texture) const { return texture == _atlas.Id(); }

 private:
  struct Entry {
    Lifetime source;
    Placement placement;
    // Empty for a picture on the atlas.
    GlTexture own;
    Vec2Int size{0};
    size_t changesSeen = 0;
    int64_t lastFrame = 0;
  };

  static bool SuitsAtlas(Vec2Int size);
  void UploadPicture(Entry& entry, const Texture& texture, int level);
  void UpdateDistanceField(Entry& entry, const Texture& texture);
  void RepackIfWorthwhile();

  Texture _white;
  GlTexture _atlas;
  ShelfPacker _packer;
  int _packedArea = 0;
  bool _atlasIsFull = false;
  std::map<std::pair<const Texture*, int>, Entry> _entries;
  int64_t _frame = 0;
};

}  // namespace loramel
