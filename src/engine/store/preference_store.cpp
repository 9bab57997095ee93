#include "engine/store/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/files.h"
#include "engine/store/preference_database.h"

namespace loramel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CONTEXT = "stored settings";
// Less room than this on the data folder's disk is taken for a full disk: SQLite writes whole pages and a log.
constexpr std::uintmax_t LEAST_ROOM = 256 * 1024;

// A refusal that already says what to do about it.
class RefusalWithRemedy : public Error {
 public:
  using Error::Error;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// A log may have been set aside without its file.
fs::path UnusedNameForDamagedFile(const fs::path& folder) {
  for (int number = 1;; ++number) {
    fs::path path = folder / fmt::format("preferences.damaged-{}.db", number);
    if (!fs::exists(path) && !fs::exists(WithSuffix(path, "-wal"))) return path;
  }
}

bool HasSameBytes(const fs::path& one, const fs::path& other) {
  std::error_code error;
  if (fs::file_size(one, error) != fs::file_size(other, error) || error) return false;
  return ReadFile(one) == ReadFile(other);
}

// A start that was refused finds the same damaged file again, which needs no second copy.
std::optional<fs::path> FindSetAsideCopy(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path path = file.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    if (!fs::exists(path)) return std::nullopt;
    if (HasSameBytes(file, path)) return path;
  }
}

// Why a file cannot be read, as the system says it.
std::string WhyUnreadable(const fs::path& path) {
  if (fs::is_directory(path)) return std::strerror(EISDIR);
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::strerror(errno);
  close(descriptor);
  return "it cannot be read to its end";
}

bool IsFolderOnFullDisk(const fs::path& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  return !error && space.available < LEAST_ROOM;
}

std::string RemedyFor(const fs::path& path) {
  if (IsFolderOnFullDisk(path.parent_path())) return "Free some space on the disk";
  if (fs::is_directory(path)) return "Move it out of the folder, and start the game again";
  return "Give your user the right to read and write it, and start the game again";
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& folder)
    : _file(folder / "preferences.db"), _goodCopy(folder / "preferences.good.db"), _lock(folder) {
  try {
    Open();
  } catch (const RefusalWithRemedy& error) {
    Fail("The saved game {} cannot be opened: {}.", _file.string(), error.what());
  } catch (const std::exception& error) {
    if (IsFolderOnFullDisk(folder)) {
      Fail("The saved game {} cannot be opened: the disk is full. Free some space on it, and start the game again.",
           _file.string());
    }
    Fail("The saved game {} cannot be opened: {}. {}.", _file.string(), error.what(), RemedyFor(_file));
  }
  RenewGoodCopy();
}

PreferenceStore::~PreferenceStore() = default;

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(const std::string& key, PreferenceValue value) {
  if (const PreferenceValue* stored = Find(key); stored && *stored == value) return;
  _values.insert_or_assign(key, std::move(value));
  MarkChanged(key);
}

void PreferenceStore::Delete(const std::string& key) {
  if (_values.erase(key) > 0) MarkChanged(key);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : _values) MarkChanged(key);
  _values.clear();
}

// After a failure the changes are tried again in every frame, so that they are saved as soon as there is room.
void PreferenceStore::CommitFrame() {
  const bool isRetry = _savingFails && !_unsavedKeys.empty();
  if (std::exchange(_changedThisFrame, false) || isRetry) TrySaving([this] { Commit(); });
}

void PreferenceStore::Flush() {
  if (!_changedSinceFlush) return;
  TrySaving([this] {
    Commit();
    _database->Sync();
    _changedSinceFlush = false;
  });
  if (!_savingFails) RenewGoodCopy();
}

bool PreferenceStore::IsDiskFull() const { return IsFolderOnFullDisk(_file.parent_path()); }

void PreferenceStore::Open() {
  const bool isMissing = !fs::exists(_file);
  if (isMissing) SetOrphanedLogAside();
  const bool isRestored = isMissing && fs::exists(_goodCopy);
  if (isRestored) {
    RestoreGoodCopy();
    ReportRecovered(CONTEXT,
                    fmt::format("The file {} is missing, and the last good copy took its place.", _file.string()));
  }
  try {
    return Load();
  } catch (const DamagedDatabaseError& error) {
    SetDamagedFileAside(error.what());
  }
  if (!isRestored && fs::exists(_goodCopy)) {
    RestoreGoodCopy();
    try {
      return Load();
    } catch (const DamagedDatabaseError& error) {
      SetDamagedFileAside(error.what());
    }
  }
  fs::remove(_file);
  Load();
  _isNewAfterDamage = true;
}

// Unreadable, the good copy may still hold the game, so the start fails rather than begin a new one over it.
void PreferenceStore::RestoreGoodCopy() {
  const auto goodCopy = fs::is_regular_file(_goodCopy) ? ReadFile(_goodCopy) : std::nullopt;
  if (!goodCopy) {
    throw RefusalWithRemedy(fmt::format("its last good copy {} cannot be read ({}). {}", _goodCopy.string(),
                                        WhyUnreadable(_goodCopy), RemedyFor(_goodCopy)));
  }
  WriteFileAtomically(_file, *goodCopy);
}

// A log belongs to the file that it was written beside. Without that file SQLite would delete it, and laid over the
// good copy, which may be older than what the log was written against, it could damage it. So it is kept apart.
void PreferenceStore::SetOrphanedLogAside() {
  fs::remove(WithSuffix(_file, "-shm"));
  const fs::path log = WithSuffix(_file, "-wal");
  if (!fs::exists(log)) return;
  const fs::path aside = WithSuffix(UnusedNameForDamagedFile(_file.parent_path()), "-wal");
  fs::rename(log, aside);
  ReportRecovered(CONTEXT, fmt::format("The file {} is missing, and the log left beside it was set aside as {}.",
                                       _file.string(), aside.string()));
}

void PreferenceStore::Load() {
  // SQLite takes a file that was cut to nothing for a new one. The good copy shows that it once held a game.
  const bool mustHaveTable = fs::exists(_file) && fs::exists(_goodCopy);
  auto database = std::make_unique<PreferenceDatabase>(_file, mustHaveTable);
  _values = database->ReadAll();
  _database = std::move(database);
}

// The file is copied rather than moved: if the game is killed before it has been replaced, the next start must find it
// damaged again, and not find a folder that looks new.
void PreferenceStore::SetDamagedFileAside(std::string_view reason) {
  const fs::path log = WithSuffix(_file, "-wal");
  if (const auto copy = FindSetAsideCopy(_file); copy && !fs::exists(log)) {
    fs::remove(WithSuffix(_file, "-shm"));
    return ReportRecovered(
        CONTEXT, fmt::format("The file is damaged ({}), as when it was set aside as {}.", reason, copy->string()));
  }
  const fs::path aside = UnusedNameForDamagedFile(_file.parent_path());
  fs::copy_file(_file, aside);
  if (fs::exists(log)) fs::rename(log, WithSuffix(aside, "-wal"));
  fs::remove(WithSuffix(_file, "-shm"));
  ReportRecovered(CONTEXT, fmt::format("The file is damaged ({}) and was set aside as {}.", reason, aside.string()));
}

void PreferenceStore::MarkChanged(const std::string& key) {
  if (!_database) return;
  _unsavedKeys.insert(key);
  _changedThisFrame = true;
  _changedSinceFlush = true;
}

void PreferenceStore::Commit() {
  if (_unsavedKeys.empty()) return;
  _database->Write(_unsavedKeys, _values);
  _unsavedKeys.clear();
}

// The game is saved without it, so a copy that cannot be written is told once in a run, as that.
void PreferenceStore::RenewGoodCopy() {
  try {
    WriteFileAtomically(_goodCopy, _database->Snapshot());
  } catch (const std::exception& error) {
    if (std::exchange(_goodCopyFails, true)) return;
    ReportRecovered(CONTEXT, fmt::format("The last good copy cannot be renewed, though the game is saved. {}. {}.",
                                         error.what(), RemedyFor(_goodCopy)));
  }
}

// A full disk fails every save, so only the first failure in a row is reported.
void PreferenceStore::TrySaving(const std::function<void()>& save) {
  try {
    save();
    _savingFails = false;
  } catch (const std::exception& error) {
    if (std::exchange(_savingFails, true)) return;
    ReportRecovered(CONTEXT, fmt::format("Saving to {} failed: {}", _file.string(), error.what()));
  }
}

}  // namespace loramel
