#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace {

/// The counters that handles compare. They belong to the process rather than to a run, like the
/// heap: a handle that outlives its run must still read as empty.
struct GenerationCells {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> free;
};

GenerationCells& Cells() {
  static GenerationCells cells;
  return cells;
}

}  // namespace

Object::Object() {
  GenerationCells& cells = Cells();
  if (cells.free.empty()) {
    _generation = &cells.all.emplace_back(0);
  } else {
    _generation = cells.free.back();
    cells.free.pop_back();
  }
}

Object::~Object() {
  Expire();
  Cells().free.push_back(_generation);
}

void ThrowEmptyRef() {
  throw std::logic_error("used a handle whose object is gone or was not set");
}
