/// The real crystalfront-driver as a child process, which a test can kill at any moment.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/driver/driver.h"

class DriverProcess {
 public:
  static std::filesystem::path Program();
  /// The seed, the date and the size of `options`, as the command line takes them.
  static std::vector<std::string> FlagsFor(const DriverOptions& options);

  /// Its log goes to `logFile`.
  DriverProcess(const DriverOptions& options, const std::filesystem::path& logFile);
  ~DriverProcess() { Kill(); }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  /// Does not wait for the answer.
  void Send(const std::string& command) const;
  /// Throws `DriverError` when the process ends instead of answering.
  Json NextAnswer() const;
  /// Sends SIGKILL. False when the process had ended by itself.
  bool Kill();

 private:
  pid_t _id = 0;
  int _socket = -1;  // the process's standard input and output
};
