/// A small screen with plain pictures of its own, so that a test can say what each pixel must be.
/// One unit of the world is ten pixels.
#pragma once

#include <ostream>

#include "engine/drawing/drawable.h"
#include "engine/drawing/screenshot.h"
#include "engine/ui/image.h"
#include "support/scene_test.h"

inline constexpr Pixel BLACK{0, 0, 0, 255};
inline constexpr Pixel WHITE{255, 255, 255, 255};
inline constexpr Pixel RED{255, 0, 0, 255};
inline constexpr Pixel GREEN{0, 255, 0, 255};
inline constexpr Pixel BLUE{0, 0, 255, 255};

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

class DrawingTest : public SceneTest {
 protected:
  static constexpr int SCREEN = 140;

  void SetUp() override {
    std::filesystem::create_directories(assets.Path() / "art/set");
    WriteArt("recolors.json", R"({"swap": {"#ff0000": "#0000ff", "#0000ff": "#00ff00"}})");
    WriteArt("white.svg", R"(<svg width="200" height="200">
      <rect width="200" height="200" fill="#fff"/></svg>)");
    // Red in the upper left quarter, blue in the lower right one.
    WriteArt("quarters.svg", R"(<?xml version="1.0"?><!-- a <comment> -->
      <svg width="400" height="400" viewBox="0 0 400 400" data-pivot="200 400">
        <g id="upper"><g><rect width="200" height="200" fill="#FF0000"/></g></g>
        <g id='lower'><rect x="200" y="200" width="200" height="200" fill="#0000ff"/></g>
      </svg>)");
    game.options.assetsDir = assets.Path();
    game.options.size = {SCREEN, SCREEN};
    SceneTest::SetUp();
  }

  void WriteArt(const std::string& file, std::string_view text) {
    WriteFileAtomically(assets.Path() / "art" / file, text);
  }

  /// A group in which one unit is one pixel.
  static Node& AddSheet() {
    Node& sheet = Root().AddChild("Sheet");
    sheet.SetLocalScale(0.1f);
    sheet.Add<DrawGroup>();
    return sheet;
  }
  static Image& AddCentered(Node& parent, Vec2 size, std::string_view sprite = {}) {
    return AddImage(parent, "Image", place::Center({0, 0}, size), sprite);
  }

  /// The pixel that far to the right of and above the centre of the screen.
  static Pixel At(int x, int y) { return TakeScreenshot().At(SCREEN / 2 + x, SCREEN / 2 - 1 - y); }
  static int Count(Pixel color) {
    return static_cast<int>(std::ranges::count(TakeScreenshot().pixels, color));
  }

  TempDir assets;
};
