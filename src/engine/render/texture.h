#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/owner.h"
#include "engine/render/bitmap.h"

namespace loramel {

// Pixels that can be drawn. A texture knows nothing of the graphics card: it is decoded when it is first drawn and
// uploaded by whichever renderer draws it, so a game that is never drawn never pays for its pictures.
class Texture : public Owner {
 public:
  // May be called again later, because a texture forgets detail that is finer than what is being drawn.
  using Source = std::function<Bitmap()>;

  // Where the source may be called. One that uses what belongs to this thread, such as a font, says so.
  enum class Decoder { ANY_THREAD, THIS_THREAD };
  // The full size in texels without decoding, such as from a file's header, or nothing when it cannot tell.
  using Measure = std::function<std::optional<Vec2Int>()>;

  explicit Texture(Source source, Decoder decoder = Decoder::ANY_THREAD)
      : _source(std::make_shared<const Source>(std::move(source))), _decoder(decoder) {}
  explicit Texture(Bitmap bitmap);

  // A blank single-channel sheet for glyphs, where 128 is the outline and greater values lie inside it. The values
  // reach 0 and 255 at `spread` texels from the outline.
  static std::shared_ptr<Texture> DistanceField(Vec2Int size, float spread);

  // Starts decoding on the `DecodeThread`, if there is one and the source may be called from there. A picture
  // that is loaded ahead of its screen waits until nothing else is left to decode.
  void Prefetch(bool whenIdle = false) const;
  // Lets a painter that meets the picture while it is still being decoded beside us go on without waiting for it.
  void MeasureBy(Measure measure) { _measure = std::move(measure); }
  // Said by a painter that draws the picture at full detail. A decoding under way for a small window would otherwise
  // keep only the halved picture, and the full one would be decoded again, on this thread.
  void KeepFullDetail() const;

  // The full size in texels.
  Vec2Int Size() const;
  // Whether asking for the pixels now would wait for them to be decoded beside us.
  bool IsDecoding() const;
  // The picture halved `level` times. The reference holds until the next call.
  const Bitmap& Pixels(int level = 0) const;
  // Called once a renderer holds its own copy. A texture that can decode again lets go of its larger levels, which
  // would otherwise stay in memory twice for as long as the picture is in use.
  void ReleasePixels() const;

  bool IsDistanceField() const { return _spread > 0; }
  float Spread() const { return _spread; }
  // Replaces a block of a distance field. `texels` holds its rows tightly packed, the top one first.
  void Write(Vec2Int position, Vec2Int size, std::span<const uint8_t> texels);
  // Enlarges a distance field, keeping every texel where it is.
  void Grow(Vec2Int size);

  // The rows `first` to `last` that one write has touched, oldest first, so that a renderer can catch up.
  struct Change {
    int first;
    int last;
  };
  std::span<const Change> Changes() const { return _changes; }

 private:
  struct Decoding;

  void Decode() const;

  // Shared with a decoding under way, which may outlive the texture. A source often holds a whole encoded file.
  std::shared_ptr<const Source> _source;
  Decoder _decoder = Decoder::ANY_THREAD;
  Measure _measure;
  mutable std::shared_ptr<Decoding> _prefetched;
  mutable Vec2Int _size{0};
  // By level; the finer ones may be empty.
  mutable std::vector<Bitmap> _levels;
  float _spread = 0;
  std::vector<Change> _changes;
};

}  // namespace loramel
