#include "engine/drawing/atlas.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "platform/platform.h"

namespace {

/// The repeated edge pixels around each picture, which keep its neighbours out of the filter.
constexpr int GUTTER = 1;
constexpr int SHELF_STEP = 8;
constexpr Vec2 LARGEST_SHARED{1280, 640};
constexpr int USUAL_SHARED_PAGES = 3;
/// How many pixels of large pictures are kept while they are not shown.
constexpr std::size_t IDLE_PIXEL_BUDGET = 4'000'000;

/// Clearing fresh memory takes a fault for every 4 KB, which for a whole page of the atlas can cost
/// several frames. So the system is first asked for huge pages, which it may refuse.
Bitmap BlankPage(int width, int height) {
  const std::size_t pixelCount = static_cast<std::size_t>(width) * height;
  Bitmap page;
  page.width = width;
  page.height = height;
  page.pixels.reserve(pixelCount);

  const auto alignment = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* start = page.pixels.data();
  std::size_t bytes = pixelCount * sizeof(Pixel);
  if (std::align(alignment, alignment, start, bytes)) {
    madvise(start, bytes - bytes % alignment, MADV_HUGEPAGE);
  }
  page.pixels.resize(pixelCount);
  return page;
}

}  // namespace

Atlas& Atlas::Shared() { return PerRun<Atlas>(); }

bool Atlas::IsLarge(Vec2 size) { return size.x > LARGEST_SHARED.x || size.y > LARGEST_SHARED.y; }

float Atlas::RasterScale(float pixelsPerUnit) {
  constexpr float LEAST_OVERSAMPLING = 1.2f;
  constexpr float FINEST_STEP = 1.f / 256;
  constexpr float MOST_STEPS = 1 << 20;
  const float steps = pixelsPerUnit * LEAST_OVERSAMPLING / FINEST_STEP;
  if (!(steps >= 1)) return FINEST_STEP;
  return std::bit_ceil(static_cast<unsigned>(std::min(steps, MOST_STEPS))) * FINEST_STEP;
}

Bitmap Atlas::Framed(const Bitmap& picture) {
  if (picture.width == 0 || picture.height == 0) return Framed(Bitmap(1, 1));
  Bitmap framed(picture.width + 2 * GUTTER, picture.height + 2 * GUTTER);
  for (int y = 0; y < framed.height; ++y) {
    const Pixel* from = &picture.At(0, std::clamp(y - GUTTER, 0, picture.height - 1));
    Pixel* to = std::fill_n(&framed.At(0, y), GUTTER, from[0]);
    to = std::copy_n(from, picture.width, to);
    std::fill_n(to, GUTTER, from[picture.width - 1]);
  }
  return framed;
}

AtlasRegion Atlas::AddFramed(Bitmap framed) {
  if (IsLarge(Vec2(framed.width, framed.height) - 2.f * GUTTER)) {
    const int page = OpenPage(std::move(framed), false);
    return Place(page, 0, 0, _pages[page].bitmap.width, _pages[page].bitmap.height);
  }
  Shelf& shelf = ShelfFor(framed.width, framed.height);
  shelf.usedWidth += framed.width;
  return Copy(framed, shelf.page, shelf.usedWidth - framed.width, shelf.top);
}

const AtlasRegion& Atlas::White() {
  if (!Holds(_white)) _white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
  return _white;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  const int tallestFit = shelfHeight * 3 / 2;
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    if (shelf.height < height || shelf.height > tallestFit) continue;
    if (shelf.usedWidth + width > PAGE_SIZE) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (best) return *best;

  if (!_shelves.empty()) {
    const Shelf last = _shelves.back();
    const int top = last.top + last.height;
    if (top + shelfHeight <= PAGE_SIZE) {
      return _shelves.emplace_back(Shelf{last.page, top, shelfHeight});
    }
  }
  return _shelves.emplace_back(Shelf{OpenPage(TakeBlankSharedPage(), true), 0, shelfHeight});
}

int Atlas::OpenPage(Bitmap bitmap, bool isShared) {
  const auto slot = std::ranges::find(_pages, 0u, &AtlasPage::serial) - _pages.begin();
  if (slot == std::ssize(_pages)) _pages.emplace_back();
  _pages[slot] = {std::move(bitmap), ++_lastSerial, isShared, _frame};
  return static_cast<int>(slot);
}

// Clearing a whole page takes several frames' worth of page faults, so the next one is cleared
// ahead, on a worker thread, before the art that waits there. One still on its way is not waited
// for: the workers may be busy with large pictures for longer than clearing a page here takes.
Bitmap Atlas::TakeBlankSharedPage() {
  const bool isSpareOnItsWay = _spareSharedPage.valid() && !IsReady(_spareSharedPage);
  if (isSpareOnItsWay) return BlankPage(PAGE_SIZE, PAGE_SIZE);
  Bitmap page = _spareSharedPage.valid() ? _spareSharedPage.get() : BlankPage(PAGE_SIZE, PAGE_SIZE);
  _spareSharedPage = Runtime::Host().computePool.Compute(
      [] { return BlankPage(PAGE_SIZE, PAGE_SIZE); }, ThreadPool::Turn::First);
  return page;
}

AtlasRegion Atlas::Copy(const Bitmap& framed, int page, int left, int top) {
  Bitmap& target = _pages[page].bitmap;
  for (int y = 0; y < framed.height; ++y) {
    std::copy_n(&framed.At(0, y), framed.width, &target.At(left, top + y));
  }
  return Place(page, left, top, framed.width, framed.height);
}

AtlasRegion Atlas::Place(int page, int left, int top, int width, int height) {
  AtlasPage& target = _pages[page];
  target.firstChangedRow = target.endChangedRow == 0 ? top : std::min(target.firstChangedRow, top);
  target.endChangedRow = std::max(target.endChangedRow, top + height);

  const Vec2 pageSize(target.bitmap.width, target.bitmap.height);
  const Vec2 corner(left + GUTTER, top + GUTTER);
  return {page, target.serial, corner / pageSize,
          (corner + Vec2(width, height) - 2.f * GUTTER) / pageSize};
}

void Atlas::BeginFrame() {
  DropSharedPagesIfFull();
  DropOldLargePages();
  ++_frame;
}

// The frame after a drop adds only what it shows. The limit stays above that, so that a screen
// which needs many pages is not rasterised anew at every frame.
void Atlas::DropSharedPagesIfFull() {
  const int pageCount = static_cast<int>(std::ranges::count(_pages, true, &AtlasPage::isShared));
  if (_wasJustDropped) _sharedPageLimit = std::max(USUAL_SHARED_PAGES, 2 * pageCount);
  _wasJustDropped = pageCount > _sharedPageLimit;
  if (!_wasJustDropped) return;

  for (AtlasPage& page : _pages) {
    if (page.isShared) page = {};
  }
  _shelves.clear();
}

void Atlas::DropOldLargePages() {
  while (true) {
    std::size_t idlePixels = 0;
    AtlasPage* oldest = nullptr;
    for (AtlasPage& page : _pages) {
      if (page.serial == 0 || page.isShared || page.lastDrawn == _frame) continue;
      idlePixels += page.bitmap.pixels.size();
      if (!oldest || page.lastDrawn < oldest->lastDrawn) oldest = &page;
    }
    if (idlePixels <= IDLE_PIXEL_BUDGET) return;
    *oldest = {};
  }
}
