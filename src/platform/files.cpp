#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/startup_error.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* DATA_FOLDER_NAME = "crystalfront";
constexpr std::size_t READ_CHUNK = 16 * 1024;

[[noreturn]] void FailToWrite(const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

FileDescriptor OpenForWriting(const fs::path& path, int flags) {
  const int number = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
  if (number < 0) FailToWrite(path);
  return FileDescriptor(number);
}

void WriteAll(const FileDescriptor& file, std::string_view content, const fs::path& path) {
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) FailToWrite(path);
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::optional<fs::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || *value != '/') return std::nullopt;
  return value;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (IsOpen()) close(_number);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) return std::nullopt;
  std::string content;
  std::array<char, READ_CHUNK> chunk;
  while (true) {
    const ssize_t count = read(file.Number(), chunk.data(), chunk.size());
    if (count == 0) return content;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
  const fs::path draft = path.string() + ".tmp";
  try {
    const FileDescriptor file = OpenForWriting(draft, O_TRUNC);
    WriteAll(file, content, path);
    if (fsync(file.Number()) != 0 || rename(draft.c_str(), path.c_str()) != 0) FailToWrite(path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
}

void AppendToFile(const fs::path& path, std::string_view content) {
  WriteAll(OpenForWriting(path, O_APPEND), content, path);
}

fs::path FindAssetsDir() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

fs::path DefaultDataDir() {
  if (const auto data = AbsolutePathIn("XDG_DATA_HOME")) return *data / DATA_FOLDER_NAME;
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share" / DATA_FOLDER_NAME;
  throw StartupError("no data folder: HOME is not set, so name one with --data-dir");
}
