/*
 * Starts the driver program as a child and talks to it over one socket pair, which serves as the
 * child's standard input and output. Send puts one line in and NextAnswer takes one line out, so a
 * caller has to pair them in order. Kill ends the child, reaps it and closes the socket, and the
 * destructor calls it too.
 */
#include "play/driver_process.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

std::filesystem::path DriverProcess::Program() {
  return FindAssetsDir().parent_path() / "crystalfront-driver";
}

std::vector<std::string> DriverProcess::FlagsFor(const DriverOptions& options) {
  // The date keeps whole seconds: 1500 ms becomes 1970-01-01T00:00:01Z.
  return {"--seed", std::to_string(options.seed),
          "--now",  fmt::format("{:%FT%T}Z", fmt::gmtime(options.unixMillis / 1000)),
          "--size", fmt::format("{:.0f}x{:.0f}", options.size.x, options.size.y)};
}

DriverProcess::DriverProcess(const DriverOptions& options, const std::filesystem::path& logFile) {
  std::vector<std::string> words = FlagsFor(options);
  words.insert(words.begin(), {Program().string(), "--data-dir", options.dataDir.string()});
  // The pointers lead into `words`, which must stay unchanged until the spawn.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the child; dup2 below makes copies without that flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw DriverError("cannot make a socket pair");
  }
  _socket = ends[0];
  const FileDescriptor childEnd(ends[1]);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, childEnd.Number(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, childEnd.Number(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  const int error = posix_spawn(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    // The destructor does not run when a constructor throws.
    close(_socket);
    throw DriverError("cannot start " + words[0]);
  }
}

void DriverProcess::Send(const std::string& command) const {
  const std::string line = command + "\n";
  if (send(_socket, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) {
    throw DriverError("the driver takes no more commands");
  }
}

Json DriverProcess::NextAnswer() const {
  std::string line;
  for (char letter = 0; letter != '\n'; line += letter) {
    if (read(_socket, &letter, 1) != 1) throw DriverError("the driver ended without an answer");
  }
  return ParseJson(line);
}

bool DriverProcess::Kill() {
  // A second call finds 0 and stops here, since kill with 0 would signal the whole process group.
  const pid_t id = std::exchange(_id, 0);
  if (id == 0) return false;
  kill(id, SIGKILL);
  int status = 0;
  waitpid(id, &status, 0);
  close(_socket);
  // A child that had ended earlier reports its own status instead.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
