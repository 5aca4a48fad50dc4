/*
 * Checks rich text from its parsing to the pixels it leaves on the screen. Show() puts a Text in
 * the middle of the canvas, and Ink() or CountOf() then measure a screenshot, so layout and
 * drawing are judged by their result. Texts shown earlier in the same test stay on the canvas, so
 * tests that measure ink reuse a single Text through SetText() and SetStyle(). The rest is read
 * from PlainText(), PreferredSize(), InkBox() and the parser's symbols.
 */
#include "engine/ui/text.h"

#include "engine/drawing/screenshot.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/rich_text.h"
#include "support/scene_test.h"

namespace {

constexpr Pixel WHITE{255, 255, 255, 255};

class TextTest : public SceneTest {
 protected:
  static Text& Show(std::string text, const TextStyle& style = {}, Vec2 box = {800, 400}) {
    return AddText(Ui(), "Text", place::Sized(box), std::move(text), style);
  }

  /// The box around everything drawn, in canvas units from the middle of the screen.
  static Rect Ink() {
    const Bitmap shot = TakeScreenshot();
    // Starts inside out so that the first bright pixel sets both corners. When nothing is drawn it
    // stays that way and its size is negative.
    Rect ink{Vec2(1e6), Vec2(-1e6)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // Only the red channel is tested, so black ground and faint edges are left out.
        if (shot.At(x, y).r < 100) continue;
        // Takes the centre of the pixel, at two units a pixel, and turns y upwards. On a shot 540
        // pixels wide, x = 0 gives -539 and x = 539 gives 539.
        const Vec2 point(2 * x + 1 - shot.width, shot.height - 2 * y - 1);
        ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
      }
    }
    return ink;
  }
  // Matches the whole pixel exactly, so blended edge pixels are not counted.
  static auto CountOf(Pixel pixel) { return std::ranges::count(TakeScreenshot().pixels, pixel); }
};

TEST_F(TextTest, KnownTagsVanishAndAnythingElseIsShownAsItStands) {
  // Closing tags without an opening one vanish, while unknown tags, bad values and unfinished tags
  // stay as written. Bytes that are not valid UTF-8 each become one replacement character, so the
  // two bytes of a cut-off character give two.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=yellow>x2</color> <b>coins</b>", "x2 coins"},
      {"<size=60><sprite index=0></size>12<sprite=7>", "12"},
      {"one<br>two</size></b>", "one\ntwo"},
      {"<i>1 < 2</i> <<b>3 <color", "<i>1 < 2</i> <3 <color"},
      {"<color=#12345><size=-4><size=nan><sprite=x>",
       "<color=#12345><size=-4><size=nan><sprite=x>"},
      {"é×€😀", "é×€😀"},
      {"a\xFF\xC0\x80z\xE2\x82", "a���z��"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Show(text).PlainText(), plain);
  EXPECT_GT(Ink().Size().x, 0);
}

TEST_F(TextTest, ClosingATagRestoresTheLookAroundIt) {
  std::vector<TextSymbol> symbols;
  ParseRichText("<color=#f00>a<size=50%><b><color=#0000ff80>b</color></b>c</size></color>d",
                {.size = 40, .bold = false}, symbols);
  using Look = std::tuple<float, bool, std::optional<Color>>;
  std::vector<Look> looks;
  for (const TextSymbol& symbol : symbols) {
    looks.emplace_back(symbol.size, symbol.isBold, symbol.color);
  }
  const Color red = Color::Hex(0xFF0000);
  // Each closing tag undoes its own kind of change. After the blue "b" the text is red again but
  // still at 50% of 40, and "d" has no colour of its own, which leaves the optional empty.
  EXPECT_THAT(looks, testing::ElementsAre(Look{40, false, red},
                                          Look{20, true, Color::Bytes(0, 0, 255, 128)},
                                          Look{20, false, red}, Look{40, false, std::nullopt}));
}

TEST_F(TextTest, CapitalsStandInTheMiddleOrAtTheSideAskedFor) {
  Text& text = Show("HIGH", {.size = 100});
  EXPECT_NEAR(Ink().Center().x, 0, 3);
  EXPECT_NEAR(Ink().Center().y, 0, 2);

  text.SetStyle({.size = 100, .align = Align::Left, .verticalAlign = VerticalAlign::Top});
  // The box reaches from -400 to 400, which leaves up to 10 units for the space a letter keeps at
  // its side.
  EXPECT_NEAR(Ink().min.x, -395, 5);
  // The box ends at 200, and the middle of a line of size 100 lies 50 below that.
  EXPECT_NEAR(Ink().Center().y, 150, 2);
  text.SetStyle({.size = 100, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom});
  EXPECT_NEAR(Ink().max.x, 395, 5);
  EXPECT_NEAR(Ink().Center().y, -150, 2);
}

TEST_F(TextTest, ItsInkBoxIsWhereItsLettersAreDrawn) {
  Text& text = Show("", {.size = 100, .align = Align::Left});
  EXPECT_EQ(text.InkBox().Size(), Vec2(0, 0)) << "nothing to draw";
  EXPECT_EQ(text.InkBox().Center(), Vec2(0, 0));

  // It holds every letter, with room for accents and tails but not for another line. A tail, as
  // of a "j", may hook a little past the pen.
  constexpr float EDGE = 8;
  // Keeps the box from passing simply by being huge: it may exceed the drawn size by less than
  // this in either direction.
  constexpr float SPARE = 45;
  for (const char* words : {"HIGH", "Wide and<br>jumpy"}) {
    text.SetText(words);
    const Rect drawn = Ink();
    const Rect told = text.InkBox();
    EXPECT_TRUE(glm::all(glm::lessThanEqual(told.min, drawn.min + EDGE))) << words;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(told.max, drawn.max - EDGE))) << words;
    EXPECT_TRUE(glm::all(glm::lessThan(told.Size(), drawn.Size() + SPARE))) << words;
  }
}

TEST_F(TextTest, PairsAreKernedAndAPictureTakesTheRoomOfItsSize) {
  const auto widthOf = [](std::string text) {
    return Show(std::move(text), {.size = 100}).PreferredSize().x;
  };
  // "AV" must close up by more than 3 units. "HH" is the counterpart, a pair that is not kerned.
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 3);
  EXPECT_NEAR(widthOf("HH"), 2 * widthOf("H"), 0.5);

  Text& price = Show("<size=60><sprite index=0></size>");
  // With no sprites set, the tag takes no room. Setting them afterwards must change the measure of
  // a text that already exists.
  EXPECT_EQ(price.PreferredSize().x, 0);
  Text::SetInlineSprites({Sprite("icons/coin")});
  EXPECT_NEAR(price.PreferredSize().x, 60, 10);
  const Bitmap withCoin = TakeScreenshot();
  // A text's own sprites go before the shared ones, so the same tag now draws another picture.
  price.SetOwnSprites({Sprite("icons/gem")});
  EXPECT_FALSE(TakeScreenshot().pixels == withCoin.pixels);
}

TEST_F(TextTest, WrapsBetweenWordsAndWithinAWordOnlyWhenItMust) {
  // Shrinking is off, as the box below is only 50 high and the text would otherwise be made
  // smaller to fit it.
  const TextStyle style{.size = 100, .wrap = true, .shrinkToFit = false};
  const Vec2 twoLines = Show("war drums<br>roll", style).PreferredSize();
  const Vec2 box{twoLines.x + 100, 50};
  EXPECT_EQ(Show("war drums roll", style, box).PreferredSize(), twoLines);
  // The newline at the end adds no third line.
  EXPECT_EQ(Show("war drums\nroll\n", style, box).PreferredSize(), twoLines);
  EXPECT_LE(Show(std::string(40, 'w'), style, box).PreferredSize().x, box.x);
}

TEST_F(TextTest, ShrinksUntilItFitsWithItsOutline) {
  const TextStyle style{.size = 100, .outline = 0.1f, .outlineColor = Color::White()};
  Text& text = Show("1,234,567,890 coins", style, {300, 200});
  // The ink, outline included, must nearly fill the width of 300 without passing it: 288 to 300.
  EXPECT_NEAR(Ink().Size().x, 294, 6);

  text.GetRect().SetSize({400, 200});
  // The size is worked out afresh for the wider box, so a text that has shrunk can grow again.
  EXPECT_NEAR(Ink().Size().x, 394, 6);

  text.SetStyle(style.Wrapped());
  text.SetText("Send out enough units to break the crystal of the enemy");
  EXPECT_LE(Ink().Size().x, 400);
  EXPECT_NEAR(Ink().Size().y, 190, 20);  // the outline of a descender may hang over
}

TEST_F(TextTest, AnOutlineNeverCoversANeighboursFill) {
  Text& text = Show("MW", {.size = 200, .outline = 0.3f, .outlineColor = Color::Clear()});
  // Counted with a transparent outline, which can hide nothing. The red one must leave exactly as
  // many white pixels.
  const auto fill = CountOf(WHITE);
  text.SetStyle({.size = 200, .outline = 0.3f, .outlineColor = Color::Hex(0xFF0000)});
  EXPECT_EQ(CountOf(WHITE), fill);
  EXPECT_GT(CountOf({255, 0, 0, 255}), fill);
}

TEST_F(TextTest, AGrowingTextIsRasterisedAtAFewSizesOnly) {
  Node& node = Show("A", {.size = 100}).GetNode();
  for (int step = 0; step <= 20; ++step) {
    // Runs from 0 to 1 in steps of 0.05. The screenshot makes the text be drawn at each of them,
    // yet the glyph may be rasterised at no more than three sizes.
    node.SetLocalScale(step / 20.f);
    TakeScreenshot();
  }
  EXPECT_THAT(GlyphCache::Shared().RasterisedCount(),
              testing::AllOf(testing::Ge(2), testing::Le(3)));
}

}  // namespace
