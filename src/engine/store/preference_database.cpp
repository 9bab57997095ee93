/*
 * Keeps preferences in an SQLite table through prepared statements and a few fixed commands. The
 * constructor examines the file before it changes the journal mode or makes the table, so a
 * damaged file is refused first. Results pass through Check, which separates damage to the file
 * from other failures by the type of the exception; PreferenceStore relies on that to decide
 * whether to set the file aside.
 */
#include "engine/store/preference_database.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace loramel {

// Owns one prepared statement. It must be gone before the connection closes, because sqlite3_close
// refuses while statements remain. Parameters count from 1, columns from 0.
class PreferenceDatabase::Statement {
 public:
  Statement(PreferenceDatabase& database, const char* sql) : _database(database) {
    _database.Check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  void Bind(int index, int value) { _database.Check(sqlite3_bind_int(_statement, index, value)); }
  void Bind(int index, float value) { _database.Check(sqlite3_bind_double(_statement, index, value)); }
  void Bind(int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite makes no copy, so the string must stay alive and unchanged
    // until the statement has run.
    _database.Check(sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() { return _database.Check(sqlite3_step(_statement)) == SQLITE_ROW; }
  void Run() {
    NextRow();
    // SQLite refuses new bindings on a statement that has been stepped and not reset. The reset
    // lets Write use one statement for many keys.
    sqlite3_reset(_statement);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // SQL NULL gives a null pointer and becomes an empty string. The explicit length keeps text
    // with zero bytes whole.
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

  // Nothing for what the game can never have written.
  std::optional<PreferenceValue> Value(int column) const {
    const int type = sqlite3_column_type(_statement, column);
    if (type == SQLITE_TEXT) return Text(column);
    if (type == SQLITE_INTEGER) {
      const int64_t number = sqlite3_column_int64(_statement, column);
      if (std::in_range<int>(number)) return static_cast<int>(number);
    } else if (type == SQLITE_FLOAT) {
      const double number = sqlite3_column_double(_statement, column);
      // Tested before the cast, which is undefined for a double beyond float's range: 1e39 counts
      // as unreadable, and so does infinity.
      if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    }
    return std::nullopt;
  }

 private:
  PreferenceDatabase& _database;
  sqlite3_stmt* _statement = nullptr;
};

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& path, bool mustHaveTable)
    : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(path.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check gets
  // it closed, and lets Check read its message.
  _connection.reset(connection);
  Check(opened);
  // SQLite may open a file without write permission as read-only and report success, so this has
  // to be asked for.
  if (sqlite3_db_readonly(connection, "main") == 1) Fail("the file is read-only");

  // Closing a damaged file must leave it as it was found.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Statement check(*this, "PRAGMA integrity_check(1)"); !check.NextRow() || check.Text(0) != "ok") {
    throw DamagedDatabaseError("the file fails its integrity check");
  }
  // Reads no row, but fails if the table or a column is missing. It must come before CREATE TABLE
  // below, which would hide the loss by making an empty table.
  if (mustHaveTable) Execute("SELECT key, value FROM preferences LIMIT 0");
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // With a write-ahead log a commit survives a kill without waiting for the disk.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // The value column has no type, so SQLite converts nothing: 2 comes back as an integer and 2.0
  // as a float, which Value tells apart.
  Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

PreferenceTable PreferenceDatabase::ReadAll() {
  PreferenceTable values;
  Statement select(*this, "SELECT key, value FROM preferences");
  while (select.NextRow()) {
    if (auto value = select.Value(1)) {
      values.emplace(select.Text(0), std::move(*value));
    } else {
      ReportRecovered("stored setting " + select.Text(0), "The value is unreadable and counts as absent.");
    }
  }
  return values;
}

void PreferenceDatabase::Write(const std::set<std::string>& keys, const PreferenceTable& values) {
  // Takes the write lock at once, so a busy database fails here, before any key is handled.
  Execute("BEGIN IMMEDIATE");
  try {
    Statement store(*this, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement remove(*this, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      // A key that is missing from the values was deleted: with keys a and b and a value for a
      // alone, a is stored and b removed. The delete has no second parameter, hence the condition
      // on the second Bind.
      Statement& statement = found == values.end() ? remove : store;
      statement.Bind(1, key);
      if (found != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
      statement.Run();
    }
    // Inside the try block, so a failed commit is rolled back too. Both statements are finalized
    // before the handler runs.
    Execute("COMMIT");
  } catch (const Error&) {
    // Unchecked: after some errors SQLite has rolled back by itself.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// In this mode a commit does not wait for the disk. The checkpoint syncs the log, then copies its
// pages into the database file and syncs that.
void PreferenceDatabase::Sync() { Execute("PRAGMA wal_checkpoint(FULL)"); }

std::string PreferenceDatabase::Snapshot() {
  sqlite3_int64 size = 0;
  // Includes commits that are still in the log, which a plain copy of the file would lack. SQLite
  // allocates the buffer, so sqlite3_free has to release it.
  const std::unique_ptr<void, void (*)(void*)> bytes(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                     sqlite3_free);
  if (!bytes) Fail("the file cannot be copied");
  return {static_cast<const char*>(bytes.get()), static_cast<size_t>(size)};
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const char* message = sqlite3_errmsg(_connection.get());
  // Our statements are fixed, so a plain SQL error means that the file's table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedDatabaseError(message);
  }
  // A full disk or a failed read ends here as a plain Error, so PreferenceStore does not treat the
  // file as damaged.
  throw Error(message);
}

}  // namespace loramel
