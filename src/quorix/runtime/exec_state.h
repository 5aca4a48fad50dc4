/// How far a piece of start-up work has come.
#pragma once

namespace quorix {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

struct ExecStates {
  static constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
  }
};

}  // namespace quorix
