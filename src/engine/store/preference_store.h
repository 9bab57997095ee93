#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "engine/base/current.h"
#include "engine/store/folder_lock.h"
#include "engine/store/preference_value.h"

namespace loramel {

class PreferenceDatabase;

// The values that are kept between runs.
//
// A write is readable at once and reaches the file with the rest of its frame, in one transaction, so a killed process
// loses at most the frame it was in. When saving fails, the fault is reported, the file stays as it was, and the
// changes are tried again in every frame until they are saved.
class PreferenceStore : public Current<PreferenceStore> {
 public:
  // A store that lives in memory only.
  PreferenceStore();
  // The store of a data folder. A damaged or missing file is replaced by the last good copy, the damaged one set aside.
  // Throws a message for the player when the folder cannot be written or another game is using it.
  explicit PreferenceStore(const std::filesystem::path& folder);
  // Saves nothing: whatever has not been committed is dropped, as by a kill.
  ~PreferenceStore();

  const PreferenceValue* Find(std::string_view key) const;
  const PreferenceTable& All() const { return _values; }

  void Set(const std::string& key, PreferenceValue value);
  void Delete(const std::string& key);
  void DeleteAll();

  void CommitFrame();
  // Commits, waits for the disk and renews the last good copy.
  void Flush();

  // Whether the last attempt to save failed. The changes wait for the next one.
  bool IsSavingFailing() const { return _savingFails; }
  // Whether the disk that holds the file is all but full.
  bool IsDiskFull() const;
  // Whether the file and its good copy were both damaged, so that the game begins anew.
  bool IsNewAfterDamage() const { return _isNewAfterDamage; }

 private:
  void Open();
  void RestoreGoodCopy();
  void SetOrphanedLogAside();
  void Load();
  void SetDamagedFileAside(std::string_view reason);
  void MarkChanged(const std::string& key);
  void Commit();
  void RenewGoodCopy();
  void TrySaving(const std::function<void()>& save);

  std::filesystem::path _file;
  std::filesystem::path _goodCopy;
  std::optional<FolderLock> _lock;
  std::unique_ptr<PreferenceDatabase> _database;

  PreferenceTable _values;
  std::set<std::string> _unsavedKeys;
  bool _changedThisFrame = false;
  bool _changedSinceFlush = false;
  bool _savingFails = false;
  bool _goodCopyFails = false;
  bool _isNewAfterDamage = false;
};

}  // namespace loramel
