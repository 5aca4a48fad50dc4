#pragma once

namespace quorix {

/// How far a piece of start-up work has come.
enum class ExecState { NotStarted, Processing, Succeed, Failed };

struct ExecStates {
  static constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
  }
};

}  // namespace quorix
