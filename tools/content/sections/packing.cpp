/*
 * Packs named byte strings into a zip, and turns a PNG into a JPEG. Both let their library write a
 * file in a temporary folder and return that file's bytes.
 */
#include "content/sections/packing.h"

#include <SDL_image.h>
#include <zip.h>

#include <memory>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace loramel {

namespace {

constexpr int JPEG_QUALITY = 93;
// An entry's time is part of the archive's bytes, so a real clock here would make each run's zip
// differ.
constexpr time_t FILE_DATE = 1'700'000'000;

}  // namespace

std::string Zip(const BundleFiles& files) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "bundle.zip";
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE, nullptr), zip_discard);
  if (!archive) Fail("cannot create {}", path.string());

  for (const auto& [name, bytes] : files) {
    // The 0 leaves the bytes with `files`. libzip reads them only in zip_close, so they must stay
    // unchanged until then.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, 0) : -1;
    if (index < 0) {
      // libzip takes over a source only when adding it succeeds, so after a failure it is still
      // ours to free.
      zip_source_free(source);
      Fail("cannot add {}: {}", name, zip_strerror(archive.get()));
    }
    zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), FILE_DATE, 0);
  }
  // A failed close leaves the archive open, so its message can still be read before the deleter
  // discards it.
  if (zip_close(archive.get()) != 0) Fail("cannot write {}: {}", path.string(), zip_strerror(archive.get()));
  // Closing has freed it.
  std::ignore = archive.release();
  return ReadFile(path).value();
}

std::string PngToJpeg(std::string_view png) {
  // SDL_image starts its codecs on first use, without a lock.
  static std::mutex codecs;
  const std::scoped_lock lock(codecs);

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), SDL_FreeSurface);
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "picture.jpg";
  if (!picture || IMG_SaveJPG(picture.get(), path.c_str(), JPEG_QUALITY) != 0) Fail("no JPEG: {}", IMG_GetError());
  return ReadFile(path).value();
}

}  // namespace loramel
