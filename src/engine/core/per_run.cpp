#include "engine/core/per_run.h"

#include <stdexcept>

namespace {
RunState* current = nullptr;
}

RunState::RunState() {
  if (current) throw std::logic_error("a process holds one run at a time");
  current = this;
}

RunState::~RunState() {
  // A destructor may bring other state back, so the list can grow on the way.
  while (!_releases.empty()) {
    const auto release = std::move(_releases.back());
    _releases.pop_back();
    release();
  }
  current = nullptr;
}

RunState& RunState::Current() {
  if (!current) throw std::logic_error("no run is in progress");
  return *current;
}
