/// Whole-file reading and writing, and where the game's folders are. Files made here are readable
/// by their owner only. Writers throw `std::system_error` naming the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Whenever the program is killed, the file holds either all of the old or all of the new content.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Makes the file when it is missing.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

/// The folder "assets" beside the executable.
std::filesystem::path FindAssetsDir();

/// The game's folder in the user's standard data folder. It is not created here.
std::filesystem::path DefaultDataDir();

/// Owns an open file or folder.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : _number(number) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};
