/// Memory for the small objects that a game makes and frees many times a second: routine frames,
/// routine tasks and tweens. A freed block waits for the next object of its size class, so that a
/// battle in full swing stops reaching the heap. Each thread keeps its own blocks.
#pragma once

#include <cstddef>

void* TakeRecycledBlock(std::size_t size);
/// `size` is the one that the block was taken with.
void GiveBackRecycledBlock(void* block, std::size_t size) noexcept;

/// Puts a class, and every class derived from it, into recycled blocks.
struct Recycled {
  static void* operator new(std::size_t size) { return TakeRecycledBlock(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    GiveBackRecycledBlock(block, size);
  }
};
