/*
 * Checks sprites from the SVG file to the screen: variants by group and recolouring, clean edges,
 * rasterising in the background, and the errors for bad or absent art. Most tests write a small
 * SVG, make a Sprite from its name and compare pixels. A name may carry a group after # and a
 * recolouring after @, and each part has to exist.
 */
#include "engine/drawing/drawing_test.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/drawing/sprite_atlas.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, VariantsStandWhereTheyDoInTheWholePictureWithThePivotOnTheNode) {
  const struct {
    const char* name;
    Pixel upperLeft;
    Pixel lowerRight;
  } cases[] = {{"quarters", RED, BLUE},
               {"quarters#upper", RED, BLACK},
               {"quarters@swap", BLUE, GREEN},
               {"quarters#lower@swap", BLACK, GREEN}};
  auto& renderer = Root().AddChild("Sprite").Add<SpriteRenderer>();
  for (const auto& [name, upperLeft, lowerRight] : cases) {
    SCOPED_TRACE(name);
    renderer.SetSprite(Sprite(name));
    // The picture is 40 pixels square with its pivot in the middle of the lower edge, so it spans
    // x from -20 to 20 and y from 0 to 40. The first three points lie in the coloured quarters,
    // the fourth in the empty upper right one and the last below the picture.
    EXPECT_EQ(At(-19, 38), upperLeft);
    EXPECT_EQ(At(-2, 21), upperLeft);
    EXPECT_EQ(At(18, 1), lowerRight);
    EXPECT_EQ(At(2, 22), BLACK);
    EXPECT_EQ(At(18, -1), BLACK);
  }
}

TEST_F(SpriteTest, AGroupKeepsAGradientThatAnotherGroupDefines) {
  WriteArt("shaded.svg", R"svg(<svg width="200" height="200">
    <g id="a"><linearGradient id="green" gradientUnits="userSpaceOnUse" x2="200">
      <stop offset="0" stop-color="#00ff00"/><stop offset="1" stop-color="#00ff00"/>
    </linearGradient></g>
    <g id="b"><rect width="200" height="200" fill="url(#green)"/></g></svg>)svg");
  // Only group b is shown, but its fill refers to a gradient inside group a, so definitions must
  // survive when the other group is left out.
  Root().Add<SpriteRenderer>(Sprite("shaded#b"));
  EXPECT_GT(At(0, 0).g, 250);
}

TEST_F(SpriteTest, SoftEdgesHaveNoDarkFringe) {
  WriteArt("disc.svg", R"(<svg width="300" height="300">
    <circle cx="150" cy="150" r="120" fill="#fff"/></svg>)");
  Camera::Main().background = Color::White();
  // The odd place and the rotation put the edges between pixels, so they are blended. White on
  // white must stay pure white; any dark colour in the transparent texels would show.
  Node& node = Root().AddChild("Disc", {0.033f, 0.071f});
  node.SetLocalRotation(20);
  node.Add<SpriteRenderer>(Sprite("disc"));
  EXPECT_EQ(Count(WHITE), SCREEN * SCREEN);
}

TEST_F(SpriteTest, InTheBackgroundNewArtComesLaterAndTheNearestRasterStandsInMeanwhile) {
  SpriteAsset::RasterizeInBackground(true);
  Node& node = Root().AddChild("Sprite");
  node.Add<SpriteRenderer>(Sprite("white"));
  // Drawing is what asks for the raster, so this look must come before the wait. The sprite is
  // missing from this one picture.
  EXPECT_EQ(At(0, 0), BLACK);
  Runtime::Host().computePool.WaitIdle();
  EXPECT_EQ(At(9, 9), WHITE);
  EXPECT_EQ(At(11, 11), BLACK);

  node.SetLocalScale(4);
  const auto& rasters = Sprite("white").Asset()->rasters;
  // The sprite now covers 80 pixels, and the small raster is stretched to fill them. The size
  // below is still 1 because the sharper raster joins at a later draw.
  EXPECT_EQ(At(39, 39), WHITE);
  EXPECT_EQ(rasters.size(), 1);
  Runtime::Host().computePool.WaitIdle();
  EXPECT_EQ(At(39, 39), WHITE);
  EXPECT_EQ(rasters.size(), 2);
}

TEST_F(SpriteTest, ABadFileIsRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no SVG"},
      {"<html></html>", "no SVG"},
      {"<svg width='9' height='9'>\n<g>\n</svg>", "line 3"},
      {"<svg width='9' height='9'><path d='M0 0", "missing"},
      {"<svg width='9' height='9'><g/>", "not closed"},
      {"<svg width='9'/>", "height"},
      {"<svg width='9%' height='9'/>", "width"},
      {"<svg width='9' height='9' data-pivot='1'/>", "data-pivot"},
      {"<svg width='9' height='9' data-slice='5 0 5 0'/>", "data-slice"}};
  int number = 0;
  for (const auto& [text, fault] : cases) {
    // Each case has a name of its own, so none can meet art that was loaded for an earlier one.
    const std::string name = fmt::format("bad{}", ++number);
    WriteArt(name + ".svg", text);
    EXPECT_THAT([&] { Sprite{name}; },
                ThrowsMessage<StartupError>(AllOf(HasSubstr(name + ".svg"), HasSubstr(fault))));
  }
  // The file, the group and the recolouring are absent in turn. Exists answers without throwing,
  // while the constructor throws.
  for (const char* name : {"absent", "quarters#absent", "quarters@absent"}) {
    EXPECT_FALSE(Sprite::Exists(name)) << name;
    EXPECT_THAT([&] { Sprite{name}; }, ThrowsMessage<StartupError>(HasSubstr("absent")));
  }
  EXPECT_TRUE(Sprite::Exists("quarters#upper@swap"));
}

TEST_F(SpriteTest, AFolderLoadsAsASpriteAtlasUnlessItIsEmpty) {
  WriteArt("set/dot.svg", "<svg width='9' height='9'/>");
  const auto found = SpriteAtlas::LoadAsync("set");
  const auto absent = SpriteAtlas::LoadAsync("absent");
  // Loading ends during a frame. A failure is then read from Error and is not thrown at the call.
  game.Frames();
  EXPECT_THAT(found.Result().sprites, testing::ElementsAre(Sprite("set/dot")));
  EXPECT_THAT(absent.Error(), HasSubstr("absent"));
}

}  // namespace
