/*
 * Keeps the preferences in one SQLite table of keys and values. ReadAll opens the file, checks it,
 * copies the table to memory and closes it again. The first Write opens it anew and keeps the
 * connection for later writes, until one fails. SQLite errors travel as runtime_error from
 * Statement up to these two methods, which add the path; ReadAll makes them a StartupError.
 */
#include "platform/storage/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <initializer_list>
#include <stdexcept>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 250;

// Owns one prepared statement and turns SQLite's error codes into exceptions. It must be destroyed
// before its connection is closed, because sqlite3_close refuses while a statement is left.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) == SQLITE_OK);
  }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool NextRow() {
    const int result = sqlite3_step(_statement);
    Check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
  }

  // NULL reads as an empty string. The length is asked for after the text, since fetching the text
  // may convert the value and change its size.
  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
  }

  // Parameters are numbered from 1. SQLITE_STATIC makes SQLite keep the pointers without copying,
  // so the texts must live until the step is done. The reset makes the statement ready for the
  // next Run.
  void Run(std::initializer_list<std::string_view> parameters = {}) {
    int index = 0;
    for (const std::string_view text : parameters) {
      Check(sqlite3_bind_text64(_statement, ++index, text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8) == SQLITE_OK);
    }
    NextRow();
    sqlite3_reset(_statement);
  }

 private:
  void Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(_database));
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

Preferences ReadTable(sqlite3* database) {
  Statement check(database, "PRAGMA quick_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") throw std::runtime_error("the file is damaged");
  // SQLite may open a write-protected file for reading although writing was asked for, so that
  // case is caught here and not at the first commit.
  if (sqlite3_db_readonly(database, "main")) throw std::runtime_error("the file is read-only");

  Preferences values;
  // A game killed during its very first commit leaves a database without tables.
  if (!Statement(database, "SELECT 1 FROM sqlite_master").NextRow()) return values;
  Statement rows(database, "SELECT key, value FROM prefs");
  while (rows.NextRow()) values[rows.Text(0)] = rows.Text(1);
  return values;
}

// Applies all changes in one transaction, or none of them. An exception before COMMIT leaves the
// transaction open, and the caller must then close the connection.
void WriteTable(sqlite3* database, const PreferenceChanges& changes) {
  // Takes the write lock at the start, so a busy database fails before anything is changed.
  Statement(database, "BEGIN IMMEDIATE").Run();
  Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)")
      .Run();
  // Prepared after the table is made, because preparing fails on a table that does not exist.
  Statement put(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  Statement remove(database, "DELETE FROM prefs WHERE key = ?");
  for (const auto& [key, value] : changes) {
    if (value) {
      put.Run({key, *value});
    } else {
      remove.Run({key});
    }
  }
  Statement(database, "COMMIT").Run();
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

Preferences PreferenceFile::ReadAll() {
  try {
    // A missing file means no preferences yet, and reading does not create it.
    if (!fs::exists(_path)) return {};
    Open();
    Preferences values = ReadTable(_database.get());
    _database.reset();
    return values;
  } catch (const std::runtime_error& error) {
    throw StartupError(fmt::format("{}: cannot use the save ({})", _path.string(), error.what()));
  }
}

void PreferenceFile::Write(const PreferenceChanges& changes) {
  try {
    if (!_database) OpenForWriting();
    WriteTable(_database.get(), changes);
  } catch (const std::runtime_error& error) {
    _database.reset();  // rolls back, and lets the next try begin afresh
    throw std::runtime_error(fmt::format("{}: {}", _path.string(), error.what()));
  }
}

void PreferenceFile::Open() {
  sqlite3* database = nullptr;
  // Absolute, so that no folder name is taken for a "file:" address.
  const int result =
      sqlite3_open_v2(fs::absolute(_path).c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite can hand back a connection even when opening fails, and it has to be closed too, so it
  // gets its owner before the result is checked.
  _database.reset(database);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
}

void PreferenceFile::OpenForWriting() {
  // Open does not create files, so an empty one is made first; SQLite takes it as an empty
  // database. Access is then narrowed to the owner before any value is written.
  if (!fs::exists(_path)) AppendToFile(_path, "");
  std::error_code unsupported;  // some file systems know no permissions
  fs::permissions(_path, fs::perms::owner_read | fs::perms::owner_write, unsupported);
  Open();
}
