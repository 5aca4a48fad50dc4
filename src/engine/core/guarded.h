/// Keeps one failing piece of game code from ending the frame: the engine runs every hook,
/// routine, tween callback and input handler through `Guarded`.
#pragma once

#include <string_view>

/// Logs the exception being handled, as `LogType::Exception`, with the name of its object.
void LogCurrentException(std::string_view objectName);

template <class Action>
void Guarded(std::string_view objectName, Action&& action) {
  try {
    action();
  } catch (...) {
    LogCurrentException(objectName);
  }
}
