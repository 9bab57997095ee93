/*
 * Names slow results by a digest of what went into them and keeps each in a file of that name.
 */
#include "content/pipeline/cache.h"

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace loramel {

namespace fs = std::filesystem;

namespace {

std::string Digest(std::string_view bytes) {
  return fmt::format("{:016x}{:x}", std::hash<std::string_view>()(bytes), bytes.size());
}

}  // namespace

Recipe& Recipe::Add(std::string_view input) {
  // Digesting each input by itself keeps their borders apart: "ab" and "c" do not add up to the
  // same text as "a" and "bc".
  _digests += Digest(input) + ' ';
  return *this;
}

Recipe& Recipe::AddInstalledFile(const fs::path& file) {
  if (!fs::exists(file)) Fail("{} is missing: install the packages of scripts/packages.txt", file.string());
  const auto date = fs::last_write_time(file).time_since_epoch().count();
  return Add(fmt::format("{} {} {}", file.string(), fs::file_size(file), date));
}

std::string Recipe::Key() const { return Digest(_digests); }

std::string Cache::Get(const Recipe& recipe, const Maker& make) const {
  const fs::path file = _folder / recipe.Key();
  // A kept file counts even when it is empty. If `make` throws, nothing is kept, and the next call
  // tries again.
  if (auto kept = ReadFile(file)) return std::move(*kept);
  std::string made = make();
  WriteFileAtomically(file, made);
  return made;
}

}  // namespace loramel
