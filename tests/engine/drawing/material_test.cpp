/*
 * Checks the built-in materials by setting their properties and counting the pixels that stay
 * white.
 */
#include "engine/drawing/drawing_test.h"
#include "engine/drawing/sprite_renderer.h"

namespace {

using MaterialTest = DrawingTest;

TEST_F(MaterialTest, AClippedSpriteShowsItsOwnLeftShareAlsoWhenMirrored) {
  Node& node = Root().AddChild("Bar");
  const Material material(Material::CLIPPED);
  node.Add<SpriteRenderer>(Sprite("white")).material = material;
  EXPECT_EQ(Count(WHITE), 20 * 20);

  // The renderer's copy shares its properties with this object, so the new value shows without
  // assigning the material again. A quarter of 20 columns is 5, from -10 to -5.
  material.SetFloat(Material::PropertyId("_ClipRight"), 0.25f);
  EXPECT_EQ(Count(WHITE), 5 * 20);
  EXPECT_EQ(At(-8, 0), WHITE);

  node.SetLocalScale({-1, 1});
  material.SetFloat(Material::PropertyId("_Alpha"), 0.75f);
  // Mirroring moves the strip to the right side. An _Alpha of 0.75 leaves a quarter of the white:
  // 255 * 0.25 = 63.75, hence 64.
  EXPECT_EQ(At(8, 0).r, 64);
  EXPECT_EQ(At(-8, 0), BLACK);
}

TEST_F(MaterialTest, EveryWipeGoesFromCoveringAllToNothing) {
  Image& cover = AddCentered(AddSheet(), {SCREEN, SCREEN});
  for (const auto kind : {Material::WIPE_CIRCLE, Material::WIPE_DIAGONAL, Material::WIPE_BLINDS}) {
    SCOPED_TRACE(kind);
    cover.material = Material(kind);
    const auto coveredAt = [&](float progress) {
      cover.material.SetFloat(Material::PropertyId("_Progress"), progress);
      return Count(WHITE) / static_cast<float>(SCREEN * SCREEN);
    };
    // Both ends are exact, since a single stray pixel would show before or after a wipe. In
    // between, the three shapes may differ a little.
    EXPECT_EQ(coveredAt(0), 1);
    EXPECT_GT(coveredAt(0.1f), 0.85f);
    EXPECT_NEAR(coveredAt(0.5f), 0.55f, 0.07f);
    EXPECT_LT(coveredAt(0.9f), 0.15f);
    EXPECT_EQ(coveredAt(1), 0);
  }
}

TEST_F(MaterialTest, UnknownNamesAreRefused) {
  EXPECT_THROW(Material("Glass"), std::invalid_argument);
  EXPECT_THROW(Material::PropertyId("_Gloss"), std::invalid_argument);
}

}  // namespace
