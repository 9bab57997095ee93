#pragma once

#include <future>
#include <map>
#include <tuple>

#include "engine/render/gl/gl_helper.h"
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

  // The helper makes the atlas and the textures made ahead.
  explicit TextureCache(GlHelper& helper);

  // Frees what has died or has not been drawn for long.
  void BeginFrame();
  // Holds for the rest of the frame.
  Placement Place(const Texture& texture, int level);
  // A texture of the kind that `Place` will answer with, which a driver builds the same code for, without waiting for
  // a picture still being decoded beside us or for the atlas still being made. What `Place` will answer with is made
  // ahead meanwhile. Its contents are undefined.
  GLuint Reserve(const Texture& texture, int level);
  GLuint ReserveWhite() { return Reserve(_white, 0); }
  // A white spot on the atlas, with which a solid colour joins the pictures' batch.
  Placement White() { return Place(_white, 0); }

  int Count() const { return static_cast<int>(_entries.size()); }
  // Whether pictures share this texture.
  bool IsShared(GLuint texture) const { return texture && texture == _atlas.Id(); }

 private:
  struct Entry {
    Lifetime source;
    Placement placement;
    // Empty for a picture on the atlas.
    GlTexture own;
    // The helper is making `own` while the picture decodes.
    std::future<GlTexture> making;
    Vec2Int size{0};
    size_t changesSeen = 0;
    int64_t lastFrame = 0;
  };

  static bool SuitsAtlas(Vec2Int size);
  bool IsAtlasMade();
  const GlTexture& Atlas();
  GLuint StandIn(Vec2Int size, GLenum format);
  void UploadPicture(Entry& entry, const Texture& texture, int level);
  void UpdateDistanceField(Entry& entry, const Texture& texture);
  void RepackIfWorthwhile();

  GlHelper& _helper;
  Texture _white;
  std::future<GlTexture> _atlasMaking;
  GlTexture _atlas;
  // By format and by whether each side is a power of two, which is all that a driver tells textures apart by.
  std::map<std::tuple<GLenum, bool, bool>, GlTexture> _standIns;
  ShelfPacker _packer;
  int _packedArea = 0;
  bool _atlasIsFull = false;
  std::map<std::pair<const Texture*, int>, Entry> _entries;
  int64_t _frame = 0;
};

}  // namespace loramel
