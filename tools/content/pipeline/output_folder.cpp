/*
 * Tracks built files by key in a map that is read from the index at the start and written back to
 * it. Claim comes first, then Write if the file is due. RemoveStale and SaveIndex take no lock
 * themselves: Write calls SaveIndex under its own, and other callers must wait until the jobs have
 * ended.
 */
#include "content/pipeline/output_folder.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace loramel {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(fs::path folder) : _folder(std::move(folder)) {
  for (auto& [name, key] : ReadIndex(_folder)) _entries[name].key = std::move(key);
}

// A line per file: its key, a tab and its name.
std::map<std::string, std::string> OutputFolder::ReadIndex(const fs::path& folder) {
  std::map<std::string, std::string> index;
  for (const std::string& line : Split(ReadFile(folder / INDEX_NAME).value_or(""), "\n")) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) index[line.substr(tab + 1)] = line.substr(0, tab);
  }
  return index;
}

bool OutputFolder::Claim(const std::string& name, const std::string& key) {
  const std::scoped_lock lock(_mutex);
  // A new name gets an empty key here, which no recipe has, so its file is due.
  Entry& entry = _entries[name];
  if (std::exchange(entry.claimed, true)) Fail("two sources make the resource \"{}\"", name);
  return entry.key != key || !fs::exists(_folder / name);
}

void OutputFolder::Write(const std::string& name, const std::string& key, std::string_view bytes) {
  const std::scoped_lock lock(_mutex);
  // An interrupted build must not leave an index that vouches for a file's former contents.
  if (!std::exchange(_entries[name].key, "").empty()) SaveIndex();
  WriteFileAtomically(_folder / name, bytes);
  // Noted only once the file is in place: a failed write leaves the key empty, and the file is due
  // again in the next build.
  _entries[name].key = key;
}

void OutputFolder::RemoveStale() {
  std::erase_if(_entries, [this](const auto& item) {
    const auto& [name, entry] = item;
    // A file that is already gone is no error.
    if (!entry.claimed) fs::remove(_folder / name);
    return !entry.claimed;
  });
}

void OutputFolder::SaveIndex() const {
  std::string index;
  for (const auto& [name, entry] : _entries) index += entry.key + '\t' + name + '\n';
  if (ReadFile(_folder / INDEX_NAME) != index) WriteFileAtomically(_folder / INDEX_NAME, index);
}

}  // namespace loramel
