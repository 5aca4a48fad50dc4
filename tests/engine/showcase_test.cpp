// One scene with a piece of everything the engine offers, played through the driver.

#include "engine/animation/rig.h"
#include "engine/drawing/particle_emitter.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/screenshot.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace {

constexpr TextStyle LABEL{.size = 48, .outline = 0.1f, .outlineColor = Color::Hex(0x3A2416)};
// Enough rows to overflow the list: 12 rows of 120 with gaps of 12 make 1572 units, while the
// panel of 560 leaves 460 after its margins. The last row therefore starts out of reach.
constexpr int ROWS = 12;

class ShowcaseTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Supplies the picture that the row labels name as sprite index 0.
    Text::SetInlineSprites({Sprite("icons/coin")});
    AddField();
    title =
        AddText(Ui(), "Showcase.title", place::TopBand(120, 130, 40), "Ready", LABEL.Sized(110));
    AddList();
    AddButton(Ui(), "Showcase.charge", place::Bottom({0, 40}, {460, 150}), "ui/button_green",
              "CHARGE!")
        .onClick.AddListener([this] { Charge(); });
    // The rows are all created at the same place, and the column layout spreads them out during
    // this frame. Without it the first taps would meet rows that are not yet laid out.
    game.Frames();
  }

  void AddField() {
    Root().AddChild("Background").Add<SpriteRenderer>(Sprite("backgrounds/medieval")).sortOrder =
        -1;
    knight = Root().AddChild("Knight", {-2, 0}).Add<Rig>("knight");
    knight->Play(0, "idle", true);
    // The emitter stays quiet until Charge() calls Play(), so the 24 particles counted at the end
    // come from the hit.
    stars =
        Root()
            .AddChild("Stars", {1, 2})
            .Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("effects/star"),
                                                   .burst = 24,
                                                   .speed{2, 6},
                                                   .size{0.3f, 0.5f},
                                                   .colors{Color::Hex(0xFFE03D), Color::White()},
                                                   .playOnEnable = false});
  }

  void AddList() {
    Node& panel = AddImage(Ui(), "Panel", place::BottomBand(220, 560, 60), "ui/panel").GetNode();
    RectTransform& content = *AddScrollView(panel, "List", place::Fill(50)).content;
    // The content grows to the height of its rows, and that height gives the view something to
    // scroll.
    content.Add<ColumnLayout>(12).fitContent = true;
    for (int row = 0; row < ROWS; ++row) {
      const std::string label =
          fmt::format("Unit {}   <sprite index=0> <color=yellow>{}</color>", row, 150 * (row + 1));
      // The row is captured by value because the callback runs long after the loop variable is
      // gone. The title is reached through the fixture at the time of the tap.
      AddButton(content, "Showcase.row", place::TopBand(0, 120), "ui/button_blue", label)
          .onClick.AddListener([this, row] { title->SetText(fmt::format("Picked {}", row)); });
    }
  }

  // Builds a button from an image node, with the label as its child and the Button component on
  // the image's own node. The name is what the driver later uses to find it.
  static Button& AddButton(Node& parent, std::string name, const Placement& placement,
                           std::string_view sprite, std::string label) {
    Node& node = AddImage(parent, std::move(name), placement, sprite).GetNode();
    AddText(node, "Label", place::Fill({20, 10, 20, 24}), std::move(label), LABEL);
    return node.Add<Button>();
  }

  // Each step starts the next one: the walk lasts as long as the tween, its completion starts the
  // attack, and an event in the attack animation sets off the stars and the title.
  void Charge() {
    knight->Play(0, "walk", true);
    tween::MoveX(knight->GetNode(), 0, 0.5f).OnComplete([this] {
      // The handler belongs to this one playing of the animation. It ignores the event's name, so
      // whichever event the attack raises counts as the hit.
      knight->Play(0, "attack", false).onEvent = [this](std::string_view) {
        stars->Play();
        title->SetText("<color=yellow>Hit!</color>");
      };
    });
  }

  Ref<Text> title;
  Ref<Rig> knight;
  Ref<ParticleEmitter> stars;
};

TEST_F(ShowcaseTest, ThePlayerScrollsPicksARowAndSendsTheKnightIn) {
  EXPECT_TRUE(game.CanTap("Showcase.row#0"));
  EXPECT_FALSE(game.CanTap("Showcase.row#11"));

  // The finger goes down on a button but moves far before it lifts, so this must scroll the list
  // and not pick row 2. The title still reads "Ready" afterwards.
  game.Press("Showcase.row#2");
  game.Move({270, 50});
  game.Release();
  // Lets the list glide to a stop, since a tap on a moving list could merely halt it.
  game.Wait(2);
  EXPECT_EQ(game.TextOf("Showcase.title"), "Ready");
  EXPECT_FALSE(game.CanTap("Showcase.row#0"));
  game.Tap("Showcase.row#11");
  EXPECT_EQ(game.TextOf("Showcase.title"), "Picked 11");

  const Bitmap before = TakeScreenshot();
  game.Tap("Showcase.charge");
  // Asserted, not merely expected, because the checks below make sense only after the hit. Shows()
  // is given the text without its colour tags.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Hit!"); }));
  // Long enough for the stars to be out and short enough that none has faded yet.
  game.Wait(0.2);
  EXPECT_EQ(knight->GetNode().Position().x, 0);
  EXPECT_EQ(stars->ParticleCount(), 24);

  // The knight's body is now drawn where there was only grass.
  const Vec2 chest = Camera::Main().WorldToScreen(knight->Point("aim"));
  EXPECT_NE(TakeScreenshot().At(chest.x, chest.y), before.At(chest.x, chest.y));
}

}  // namespace
