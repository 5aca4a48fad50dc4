#include "engine/core/recycled.h"

#include <array>
#include <new>
#include <utility>

namespace {

constexpr std::size_t GRAIN = 64;      // bytes; sizes round up to a multiple, one class each
constexpr std::size_t LARGEST = 1024;  // bytes; larger blocks come from the heap and go back to it
// The address sanitiser must still see each use of an object after its end.
#ifdef __SANITIZE_ADDRESS__
constexpr bool IS_RECYCLING = false;
#else
constexpr bool IS_RECYCLING = true;
#endif

/// A freed block holds the link to the next of its class.
struct FreeBlock {
  FreeBlock* next;
};

class Shelves {
 public:
  Shelves() = default;
  Shelves(const Shelves&) = delete;
  Shelves& operator=(const Shelves&) = delete;
  ~Shelves() {
    for (FreeBlock*& top : _tops) {
      while (top) ::operator delete(std::exchange(top, top->next));
    }
  }

  FreeBlock*& TopFor(std::size_t size) { return _tops[(size - 1) / GRAIN]; }

 private:
  std::array<FreeBlock*, LARGEST / GRAIN> _tops{};
};

thread_local Shelves shelves;

bool IsRecycled(std::size_t size) { return IS_RECYCLING && size > 0 && size <= LARGEST; }

}  // namespace

void* TakeRecycledBlock(std::size_t size) {
  if (!IsRecycled(size)) return ::operator new(size);
  FreeBlock*& top = shelves.TopFor(size);
  if (!top) return ::operator new((size + GRAIN - 1) / GRAIN * GRAIN);
  return std::exchange(top, top->next);
}

void GiveBackRecycledBlock(void* block, std::size_t size) noexcept {
  if (!IsRecycled(size)) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& top = shelves.TopFor(size);
  top = new (block) FreeBlock{top};
}
