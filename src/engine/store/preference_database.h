#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/base/error.h"
#include "engine/store/preference_value.h"

struct sqlite3;

namespace loramel {

// The file is at fault, rather than the disk or the folder's rights.
class DamagedDatabaseError : public Error {
 public:
  using Error::Error;
};

// One SQLite file with the table `preferences`. Every operation throws when it fails.
class PreferenceDatabase {
 public:
  // Makes the file when it is missing. With `mustHaveTable`, a file without the table counts as damaged.
  PreferenceDatabase(const std::filesystem::path& path, bool mustHaveTable);

  PreferenceTable ReadAll();
  // Stores what `values` holds for each of the keys and deletes those that it lacks: all of it or none.
  void Write(const std::set<std::string>& keys, const PreferenceTable& values);
  // Makes what has been written survive a power cut.
  void Sync();
  // The bytes of a database file with the same contents.
  std::string Snapshot();

 private:
  class Statement;

  void Execute(const char* sql);
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace loramel
