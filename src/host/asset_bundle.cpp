/*
 * Turns the bytes of a zip file into a map from entry name to contents, all or nothing. Unpack
 * walks the entries through libzip, and one that is unreadable, damaged or too large makes it give
 * up the whole bundle. The archive is closed before Unpack returns, so the result does not depend
 * on the caller's bytes.
 */
#include "host/asset_bundle.h"

#include <zip.h>

namespace loramel {
namespace {

constexpr zip_uint64_t MAX_UNPACKED_BYTES = 128 << 20;
constexpr size_t MAX_NAME_LENGTH = 100;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view bytes) {
  // The 0 tells libzip not to take over the buffer, which therefore has to outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  // libzip takes over the source only when opening succeeds, so a failed open leaves it to be
  // freed here.
  if (!archive) zip_source_free(source);
  return archive;
}

std::optional<std::string> ReadEntry(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  std::string bytes(entry.size, '\0');
  if (!file || zip_fread(file.get(), bytes.data(), entry.size) != std::ssize(bytes)) return std::nullopt;
  // The checksum is compared only when a read meets the end.
  char beyond = 0;
  // An entry longer than its stated size gives 1 here, and a failed checksum gives -1.
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::Unpack(std::string_view zip) {
  // libzip takes zero bytes for an archive without entries, which would pass as an empty bundle.
  const Archive archive = zip.empty() ? Archive(nullptr, zip_discard) : OpenArchive(zip);
  if (!archive) return std::nullopt;

  AssetBundle bundle;
  zip_uint64_t room = MAX_UNPACKED_BYTES;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t entry;
    // The limit covers the sum of all entries: after one of 100 MiB, 28 MiB are left, and one of
    // 30 MiB is refused. Comparing first keeps the unsigned subtraction from wrapping, and comes
    // before ReadEntry allocates the stated size.
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    room -= entry.size;
    auto bytes = ReadEntry(archive.get(), entry);
    if (!bytes) return std::nullopt;
    // The name belongs to the archive, so the map keeps a copy. Of two entries with the same name
    // the later one stays.
    bundle._files[entry.name] = std::move(*bytes);
  }
  return bundle;
}

bool AssetBundle::IsValidName(std::string_view name) {
  const auto isAllowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  return !name.empty() && name.size() <= MAX_NAME_LENGTH && std::ranges::all_of(name, isAllowed);
}

// Matches the whole entry name exactly. The pointer leads into this bundle and is good only while
// the bundle lives.
const std::string* AssetBundle::Find(const std::string& fileName) const {
  const auto file = _files.find(fileName);
  return file == _files.end() ? nullptr : &file->second;
}

}  // namespace loramel
