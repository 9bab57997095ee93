#include "content/pipeline/staged_resources.h"

#include "content/pipeline/output_folder.h"

namespace loramel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view STAGED_SUFFIX = ".unchecked";
constexpr std::string_view INCOMING_SUFFIX = ".incoming";

// Puts the file in place at once, so that no reader ever meets half of it.
void Share(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::path incoming = to;
  incoming += INCOMING_SUFFIX;
  fs::remove(incoming);
  std::error_code linkFailure;
  fs::create_hard_link(from, incoming, linkFailure);
  if (linkFailure) fs::copy_file(from, incoming);
  fs::rename(incoming, to);
}

// Makes `to` hold what `from` does, touching only the files whose keys differ.
void Mirror(const fs::path& from, const fs::path& to) {
  const auto had = OutputFolder::ReadIndex(to);
  const auto has = OutputFolder::ReadIndex(from);
  for (const auto& [name, key] : has) {
    const auto old = had.find(name);
    const bool isCurrent = old != had.end() && old->second == key && fs::exists(to / name);
    if (!isCurrent && fs::exists(from / name)) Share(from / name, to / name);
  }
  for (const auto& [name, key] : had) {
    if (!has.contains(name)) fs::remove(to / name);
  }
  if (fs::exists(from / OutputFolder::INDEX_NAME))
    Share(from / OutputFolder::INDEX_NAME, to / OutputFolder::INDEX_NAME);
}

}  // namespace

StagedResources::StagedResources(fs::path published) : _published(std::move(published)) {
  _staged = _published;
  _staged += STAGED_SUFFIX;
  // A build that starts from the published files makes again only what has changed since.
  if (!fs::exists(_staged / OutputFolder::INDEX_NAME)) Mirror(_published, _staged);
}

void StagedResources::Publish() const { Mirror(_staged, _published); }

}  // namespace loramel
