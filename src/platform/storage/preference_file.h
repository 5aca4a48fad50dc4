/// The SQLite file behind the preference store. It is created by the first write, not by reading.
/// One thread at a time may use it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

using Preferences = std::map<std::string, std::string, std::less<>>;
/// New values by key; nothing stands for a deletion.
using PreferenceChanges = std::map<std::string, std::optional<std::string>, std::less<>>;

class PreferenceFile {
 public:
  explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

  /// Throws `StartupError` when the file is there but is no sound, writable save.
  Preferences ReadAll();
  /// Writes all of the changes or, throwing `std::runtime_error`, none.
  void Write(const PreferenceChanges& changes);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void Open();
  void OpenForWriting();

  std::filesystem::path _path;
  std::unique_ptr<sqlite3, Closer> _database;
};
