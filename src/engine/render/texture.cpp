#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/render/decode_thread.h"
#include "engine/scene/scene.h"

namespace loramel {
namespace {

// Below this, keeping the finer levels is cheaper than decoding again when something grows on screen.
constexpr size_t KEPT_DETAIL_BYTES = 512 * 1024;

// In a window this small, art is drawn from its halved form.
constexpr float HALVED_BELOW_PIXELS_PER_UNIT = 0.55f;

// Handing a large block of memory back to the system takes a while, which a frame need not wait for.
void LetGo(Bitmap bitmap) {
  if (DecodeThread* thread = DecodeThread::TryGet()) {
    thread->Add([unused = std::make_shared<Bitmap>(std::move(bitmap))]() mutable { unused.reset(); });
  }
}

}  // namespace

// Whichever thread comes first does the work, and the other waits for it.
struct Texture::Decoding {
  std::shared_ptr<const Source> source;
  bool halved;
  std::once_flag once;
  Vec2Int size{0};
  std::vector<Bitmap> levels;
  std::string fault;
  std::atomic<bool> keepsFullDetail = false;
  std::atomic<bool> isFinished = false;

  void Finish() {
    std::call_once(once, [this] {
      try {
        levels.push_back((*source)());
      } catch (const Error& error) {
        fault = error.what();
        levels.push_back(Bitmap::Blank({1, 1}));
      }
      size = levels.front().size;
      if (halved && !keepsFullDetail && levels.front().bytes.size() > KEPT_DETAIL_BYTES) {
        levels.push_back(std::exchange(levels.front(), {}).Halved());
      }
      isFinished = true;
    });
  }
};

Texture::Texture(Bitmap bitmap) : _size(bitmap.size) { _levels.push_back(std::move(bitmap)); }

std::shared_ptr<Texture> Texture::DistanceField(Vec2Int size, float spread) {
  auto texture = std::make_shared<Texture>(Bitmap::Blank(size, 1));
  texture->_spread = spread;
  return texture;
}

Vec2Int Texture::Size() const {
  // The decoded size replaces the measured one, so the two can only disagree when the picture turns out damaged.
  if (_size == Vec2Int(0) && IsDecoding() && _measure) _size = _measure().value_or(_size);
  if (_size == Vec2Int(0)) Decode();
  return _size;
}

void Texture::KeepFullDetail() const {
  if (_prefetched) _prefetched->keepsFullDetail = true;
}

bool Texture::IsDecoding() const { return _prefetched && !_prefetched->isFinished; }

const Bitmap& Texture::Pixels(int level) const {
  while (_levels.empty() || (level < std::ssize(_levels) && _levels[level].bytes.empty())) Decode();
  while (std::ssize(_levels) <= level) _levels.push_back(_levels.back().Halved());
  if (_source && level > 0 && _levels.front().bytes.size() > KEPT_DETAIL_BYTES) {
    LetGo(std::exchange(_levels.front(), {}));
  }
  return _levels[level];
}

void Texture::ReleasePixels() const {
  if (!_source) return;
  for (Bitmap& level : _levels) {
    if (level.bytes.size() > KEPT_DETAIL_BYTES) LetGo(std::exchange(level, {}));
  }
  if (std::ranges::all_of(_levels, [](const Bitmap& level) { return level.bytes.empty(); })) _levels.clear();
}

void Texture::Prefetch(bool whenIdle) const {
  DecodeThread* thread = DecodeThread::TryGet();
  if (!thread || !_source || _decoder == Decoder::THIS_THREAD || !_levels.empty() || _prefetched) return;
  _prefetched = std::make_shared<Decoding>(_source, Scene::Get().PixelsPerUnit() < HALVED_BELOW_PIXELS_PER_UNIT);
  auto job = [wanted = std::weak_ptr(_prefetched)] {
    if (const auto decoding = wanted.lock()) decoding->Finish();
  };
  whenIdle ? thread->AddWhenIdle(std::move(job)) : thread->Add(std::move(job));
}

void Texture::Decode() const {
  const auto decoding = _prefetched ? std::exchange(_prefetched, nullptr) : std::make_shared<Decoding>(_source, false);
  decoding->Finish();
  if (!decoding->fault.empty()) ReportRecovered("Texture", decoding->fault);
  _levels = std::move(decoding->levels);
  _size = decoding->size;
}

void Texture::Write(Vec2Int position, Vec2Int size, std::span<const uint8_t> texels) {
  if (size.x <= 0 || size.y <= 0) return;
  const bool fits = position.x >= 0 && position.y >= 0 && position.x + size.x <= _size.x &&
                    position.y + size.y <= _size.y && std::ssize(texels) >= size.x * size.y;
  if (!IsDistanceField() || !fits) Fail("Texture: a block was written outside of a distance field.");
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(_levels.front().At(position.x, position.y + y), &texels[y * size.x], size.x);
  }
  _changes.push_back({position.y, position.y + size.y - 1});
}

void Texture::Grow(Vec2Int size) {
  const Bitmap old = std::exchange(_levels.front(), Bitmap::Blank(size, 1));
  _size = size;
  Write({0, 0}, old.size, old.bytes);
}

}  // namespace loramel
