/// The texture pages that sprites and glyphs are drawn from. Small pictures share pages, so that
/// they draw in one batch; a large one gets a page of its own and so never crowds out the rest.
///
/// The atlas is a cache. Between frames it may drop pictures, and whoever keeps a region asks
/// `Holds` before drawing it and adds the picture again when it is gone.
#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/drawing/bitmap.h"

struct AtlasRegion {
  int page = 0;
  unsigned serial = 0;  // of the page when the picture was put there; 0 for no picture
  Vec2 uvTopLeft;
  Vec2 uvBottomRight;
};

struct AtlasPage {
  Bitmap bitmap;
  unsigned serial = 0;  // new each time the slot is used; 0 while it is free
  bool isShared = false;
  std::int64_t lastDrawn = 0;
  /// The rows changed since a renderer last copied the page: from the first up to the end.
  int firstChangedRow = 0;
  int endChangedRow = 0;
};

class Atlas {
 public:
  static constexpr int PAGE_SIZE = 2048;

  static Atlas& Shared();

  /// Whether a picture of that many pixels gets a page of its own.
  static bool IsLarge(Vec2 size);
  /// The coarse scale at which to rasterise what is shown at `pixelsPerUnit`: a power of two a
  /// little above it. Filtering down from there is sharp at any position and angle, and a scale
  /// tween meets only a few steps.
  static float RasterScale(float pixelsPerUnit);

  /// The picture inside the border of repeated edge pixels that keeps its neighbours on a page out
  /// of the filter. So give it a transparent border of two pixels where its edge should be soft.
  /// It touches nothing else, and so a worker thread may make it.
  static Bitmap Framed(const Bitmap& picture);

  /// Copies the picture in. An empty bitmap gives a region that draws nothing.
  AtlasRegion Add(const Bitmap& picture) { return AddFramed(Framed(picture)); }
  /// Takes what `Framed` made. A large picture becomes a page as it is.
  AtlasRegion AddFramed(Bitmap framed);
  bool Holds(const AtlasRegion& region) const {
    return region.serial != 0 && _pages[region.page].serial == region.serial;
  }
  /// Plain white, for filling.
  const AtlasRegion& White();

  /// Makes room, if the frames before have used too much.
  void BeginFrame();
  void MarkDrawn(int page) { _pages[page].lastDrawn = _frame; }
  std::vector<AtlasPage>& Pages() { return _pages; }

 private:
  /// A row of a shared page that is filled from the left.
  struct Shelf {
    int page;
    int top;
    int height;
    int usedWidth = 0;
  };

  Shelf& ShelfFor(int width, int height);
  int OpenPage(Bitmap bitmap, bool isShared);
  Bitmap TakeBlankSharedPage();
  AtlasRegion Copy(const Bitmap& framed, int page, int left, int top);
  /// Marks that part of the page as changed, and answers the region inside its border.
  AtlasRegion Place(int page, int left, int top, int width, int height);
  void DropSharedPagesIfFull();
  void DropOldLargePages();

  std::vector<AtlasPage> _pages;
  std::vector<Shelf> _shelves;
  std::future<Bitmap> _spareSharedPage;
  AtlasRegion _white;
  std::int64_t _frame = 0;
  unsigned _lastSerial = 0;
  int _sharedPageLimit = 0;
  bool _wasJustDropped = true;
};
