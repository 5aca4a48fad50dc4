/*
 * Checks how pictures are packed into the pages of the shared atlas, how room is won back and what
 * the border around a picture holds. Some tests add bitmaps directly and ask whether their regions
 * are still held. Others draw sprites and read the screen, so that drawing itself has to bring
 * back what the atlas dropped.
 */
#include "engine/drawing/atlas.h"

#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawing_test.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/runtime.h"
#include "platform/platform.h"

namespace {

class AtlasTest : public DrawingTest {
 protected:
  static std::size_t PixelsHeld() {
    std::size_t count = 0;
    for (const AtlasPage& page : Atlas::Shared().Pages()) count += page.bitmap.pixels.size();
    return count;
  }
  static constexpr std::size_t PAGE = Atlas::PAGE_SIZE * Atlas::PAGE_SIZE;
};

// The scale climbs from 0 to 1.1 in 111 steps. One raster for each step would be ruinous, and a
// single one would be blurred, so two to seven are accepted.
TEST_F(AtlasTest, AScaleTweenRasterisesOnlyAFewTimes) {
  Node& node = AddCentered(AddSheet(), {100, 100}, "white").GetNode();
  for (int step = 0; step <= 110; ++step) {
    node.SetLocalScale(step / 100.f);
    DrawList::Prepare();
  }
  EXPECT_THAT(Sprite("white").Asset()->rasters.size(),
              testing::AllOf(testing::Ge(2), testing::Le(7)));
}

TEST_F(AtlasTest, AFullAtlasStartsOverAndSpritesComeBack) {
  AddCentered(AddSheet(), {40, 40}, "quarters");
  Atlas& atlas = Atlas::Shared();
  const Bitmap filler(600, 600, GREEN);
  const AtlasRegion first = atlas.Add(filler);
  for (int i = 0; i < 60; ++i) {
    atlas.Add(filler);
    // Taking the pixel draws the whole screen, so the sprite must be there again even in the round
    // in which the atlas started over.
    ASSERT_EQ(At(-10, 10), RED);
    ASSERT_LT(PixelsHeld(), 4 * PAGE);
  }
  EXPECT_FALSE(atlas.Holds(first));
}

TEST_F(AtlasTest, LargePicturesGiveWayToEachOtherButNotWhileShown) {
  Atlas& atlas = Atlas::Shared();
  const AtlasRegion small = atlas.Add(Bitmap(10, 10));
  const Bitmap background(1000, 1000);
  const AtlasRegion shown = atlas.Add(background);
  for (int i = 0; i < 12; ++i) {
    atlas.Add(background);
    // The mark has to be renewed in each frame. The other backgrounds are never marked and so may
    // be dropped, which leaves fewer than seven beside one shared page.
    atlas.MarkDrawn(shown.page);
    atlas.BeginFrame();
  }
  EXPECT_TRUE(atlas.Holds(small));
  EXPECT_TRUE(atlas.Holds(shown));
  EXPECT_LT(PixelsHeld(), PAGE + 7 * background.pixels.size());
}

TEST_F(AtlasTest, ARegionIsThePictureInsideItsBorderOnASharedPageAndAsAPage) {
  // The small picture shares a page, while the one 1300 pixels wide gets a page to itself. Both
  // must keep the same border.
  for (const glm::ivec2& size : {glm::ivec2(20, 10), glm::ivec2(1300, 20)}) {
    SCOPED_TRACE(size.x);
    Bitmap picture(size.x, size.y, GREEN);
    picture.At(0, 0) = RED;
    picture.At(size.x - 1, size.y - 1) = BLUE;
    const AtlasRegion region = Atlas::Shared().Add(picture);
    const Bitmap& page = Atlas::Shared().Pages()[region.page].bitmap;
    const Vec2 pageSize(page.width, page.height);
    const glm::ivec2 first(glm::round(region.uvTopLeft * pageSize));
    const glm::ivec2 end(glm::round(region.uvBottomRight * pageSize));
    EXPECT_EQ(end - first, size);
    EXPECT_EQ(page.At(first.x, first.y), RED);
    // The border repeats the nearest edge pixel, so the pixel diagonally outside a corner has the
    // colour of that corner.
    EXPECT_EQ(page.At(first.x - 1, first.y - 1), RED);
    EXPECT_EQ(page.At(end.x - 1, end.y - 1), BLUE);
    EXPECT_EQ(page.At(end.x, end.y), BLUE);
  }
}

// The spare page is queued behind whatever the workers already have, such as large art.
TEST_F(AtlasTest, ANewSharedPageDoesNotWaitForBusyWorkers) {
  std::latch release(1);
  // One blocking task for each possible thread keeps all the workers busy until the latch opens.
  for (std::size_t i = 0; i < ThreadPool::MAX_THREADS; ++i) {
    Runtime::Host().computePool.Post([&] { release.wait(); });
  }
  std::promise<void> added;
  std::atomic<bool> wasStuck = false;
  std::thread watchdog([&, hasAdded = added.get_future()] {
    // The latch opens after five seconds even if Add is stuck, so a failure shows in the flag and
    // does not hang the test.
    wasStuck = hasAdded.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    release.count_down();
  });
  // Each takes a shelf of its own, and a page holds three shelves: at least two new pages.
  for (int i = 0; i < 7; ++i) Atlas::Shared().Add(Bitmap(1200, 600));
  added.set_value();
  watchdog.join();
  // The tasks refer to the latch on this stack, so they must be done before it goes.
  Runtime::Host().computePool.WaitIdle();
  EXPECT_FALSE(wasStuck);
}

TEST_F(AtlasTest, APictureThatFillsItsFrameHasNoFaintEdgeAtAnyScale) {
  WriteArt("odd.svg",
           "<svg width='37' height='53'><rect width='37' height='53' fill='#fff'/></svg>");
  Image& image = AddCentered(AddSheet(), {0, 0}, "odd");
  image.fit = ImageFit::Stretch;
  // The sides are even, so the edges of the centred square fall between whole pixels. A single
  // blended edge pixel would make the count too small.
  for (const int side : {10, 22, 70, 140}) {
    image.GetRect().SetSize({side, side});
    EXPECT_EQ(Count(WHITE), side * side);
  }
}

}  // namespace
