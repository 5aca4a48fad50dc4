/*
 * Taps, holds and toggles the widgets and checks the events they send and the state they settle
 * in. The hold tests share a price button whose clicks and holds are written to one string, so
 * both their number and their order are compared. The other tests build their widgets directly in
 * the overlay. Several change state again before an animation has ended, or stop scaled time, to
 * show which state wins and which clock is used.
 */
#include "engine/core/time.h"
#include "framework/widgets/button_alpha_threshold.h"
#include "framework/widgets/count_up.h"
#include "framework/widgets/custom_button.h"
#include "framework/widgets/event_system_events.h"
#include "framework/widgets/punch_scale.h"
#include "support/overlay_test.h"

using testing::ElementsAre;

namespace {

const Placement MIDDLE = place::Center({0, 0}, theme::BUTTON_SIZE);

class HoldButtonTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    Show([&](Node& root) { button = theme::AddHoldPriceButton(root, "Buy", MIDDLE, {}).button; });
    button->onClick.AddListener([this] { events += 'c'; });
    button->onHold.AddListener([this] { events += 'h'; });
    // Holds only go on buying while the button is selected; a later test clears this flag to stop
    // them.
    button->SetIsSelect(true);
    game.Frames();
  }

  Ref<CustomHoldButton> button;
  std::string events;  // c for a click, h for a hold
};

TEST_F(HoldButtonTest, ATapClicksAndThenHoldsOnce) {
  game.Tap("Buy");
  game.Tap("Buy");
  EXPECT_EQ(events, "chch");
}

TEST_F(HoldButtonTest, AHoldRepeatsAndClicksComeBackOnRealTime) {
  game.Press("Buy");
  game.Wait(1.1);
  // A long press gives holds without a click: four within 1.1 s, and one more on release.
  EXPECT_EQ(events, "hhhh");
  game.Release();
  EXPECT_EQ(events, "hhhhh");

  Time::SetScale(0);
  // The hold has suspended clicks, and a quarter second brings them back even with scaled time
  // stopped. The next press therefore begins with a c, and its full second adds no repeats because
  // those need scaled time.
  game.Wait(0.25);
  events.clear();
  game.Press("Buy");
  game.Wait(1);
  game.Release();
  EXPECT_EQ(events, "ch");
}

TEST_F(HoldButtonTest, AHoldStopsBuyingWhenTheMoneyRunsOutAndThenOnlyClicks) {
  // Runs after the listener that appends the h. At the first hold the size is 1, so the button
  // stays selected; at the second it is 2, which clears the selection and ends the repeats.
  button->onHold.AddListener([this] { button->SetIsSelect(events.size() < 2); });
  game.Press("Buy");
  game.Wait(2);
  game.Release();
  game.Wait(1);
  EXPECT_EQ(events, "hh");
  EXPECT_EQ(button->GetNode().Get<Image>()->GetSprite(), Sprite("ui/button_grey"));

  game.Tap("Buy");
  // Without the selection a tap still clicks, but the hold that normally follows it is left out.
  EXPECT_EQ(events, "hhc");
}

TEST_F(HoldButtonTest, AButtonHiddenUnderTheFingerDoesNotGoOnByItself) {
  game.Press("Buy");
  game.Wait(0.3);
  button->GetNode().SetActive(false);
  game.Release();
  button->GetNode().SetActive(true);
  game.Wait(1);
  game.Tap("Buy");
  // The first h comes from the press before the button was hidden. The second after it reappears
  // adds nothing, and the final tap gives the usual ch.
  EXPECT_EQ(events, "hch");
}

using WidgetTest = OverlayTest;

TEST_F(WidgetTest, AGroupKeepsTheClickedButtonSelected) {
  Ref<CustomButtonGroup> group;
  Show([&](Node& root) {
    group = root.Add<CustomButtonGroup>();
    for (const float x : {-300.f, 0.f, 300.f}) {
      const Placement placement = place::Center({x, 0}, {280, 120});
      // All three buttons have the same name, so the taps below tell them apart by index.
      group->buttons.push_back(theme::AddTabButton(root, "Tab", placement, "Tab"));
    }
  });
  std::vector<int> heard;
  group->AddListener([&](int index) { heard.push_back(index); });
  game.Frames();
  for (const char* tab : {"Tab#0", "Tab#1", "Tab#1"}) game.Tap(tab);

  // Tapping the selected tab again is still reported, but it stays selected and isn't toggled off.
  EXPECT_THAT(heard, ElementsAre(0, 1, 1));
  EXPECT_FALSE(group->buttons[0]->IsSelect());
  EXPECT_TRUE(group->buttons[1]->IsSelect());
}

TEST_F(WidgetTest, EveryViewFollowsTheLastOfTwoQuickChanges) {
  CustomSelectButton& toggle = theme::AddToggle(Ui(), "Toggle", MIDDLE);
  Text& on = theme::AddLabel(Ui(), "On", MIDDLE);
  Text& off = theme::AddLabel(Ui(), "Off", MIDDLE);
  auto& objects = theme::AddSelectView<ChangeActiveObject>(toggle);
  objects.activeObjects = {on.GetNode()};
  objects.disableObjects = {off.GetNode()};
  auto& colors = theme::AddSelectView<ChangeGraphicColorView>(toggle);
  colors.graphics = {on};
  colors.imColors = {theme::GOLD, theme::GREY};
  // This view scales the same node that the first view switches on and off, so the two must agree
  // on the final state.
  theme::AddSelectView<ChangeObjectDisableByScale>(toggle).changeGoTrs = on.GetNode();

  for (const bool isOn : {true, false}) {
    toggle.SetIsSelect(!isOn);
    game.Wait(0.1);
    // Comes 0.1 s into the opposite change, while its animations are still running. Anything left
    // over from that change would show up in the checks after 0.3 s.
    toggle.SetIsSelect(isOn);
    game.Wait(0.3);
    EXPECT_EQ(on.GetNode().IsActive(), isOn);
    EXPECT_EQ(off.GetNode().IsActive(), !isOn);
    EXPECT_EQ(on.GetColor(), isOn ? theme::GOLD : theme::GREY);
    EXPECT_EQ(on.GetNode().LocalScale().x, isOn ? 1 : 0);
    EXPECT_EQ(Ui().Find("Knob")->LocalPosition().x > 0, isOn);
  }
}

TEST_F(WidgetTest, AStateButtonShowsOneObjectInEachState) {
  auto& button = Ui().Add<CustomButton>();
  button.btn = theme::AddButton(Ui(), "Go", MIDDLE);
  // The helper is optional and doesn't exist until it is created here.
  auto& objects = button.btnChangeActiveObject.emplace();
  objects.showInActiveGo = Ui().AddChild("Active");
  objects.hideInActiveGo = Ui().AddChild("Inactive");
  for (const bool isActive : {true, false}) {
    button.SetIsActive(isActive);
    EXPECT_EQ(objects.showInActiveGo->IsActive(), isActive);
    EXPECT_EQ(objects.hideInActiveGo->IsActive(), !isActive);
  }

  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  game.Frames();
  game.Tap("Go");
  // The tap lands on the inner button, which has to pass it on to the CustomButton's own onClick.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, QuickPressesLeaveAButtonAtItsOwnSize) {
  Node& button = theme::AddButton(Ui(), "Go", MIDDLE).GetNode();
  game.Tap("Go");
  game.Tap("Go");
  // The second tap falls into the shrinking caused by the first. If it took the current scale for
  // the button's normal size, the button would end up smaller than 1.
  EXPECT_LT(button.LocalScale().x, 1);
  game.Wait(0.3);
  EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(WidgetTest, ARedDotPopsInWhileTimeStandsStill) {
  Time::SetScale(0);
  Node& dot = theme::AddRedDot(Ui(), "Dot");
  dot.SetActive(true);
  // Activation sets the scale to 0 at once, so the dot doesn't flash at full size before it pops
  // in.
  EXPECT_EQ(dot.LocalScale().x, 0);
  game.Wait(0.35);
  EXPECT_EQ(dot.LocalScale().x, 1);
}

TEST_F(WidgetTest, TapsPassThroughTheClearCornerOfAShapedButton) {
  Button& coin = theme::AddIconButton(Ui(), "Coin", place::Sized({400, 400}), theme::COIN);
  coin.GetNode().Add<ButtonAlphaThreshold>();
  Ui().Add<EventSystemEvents>();
  int clicks = 0;
  coin.onClick.AddListener([&] { ++clicks; });
  Node* selected = nullptr;
  EventSystemEvents::OnSelectionUpdated().AddListener([&](Node* node) { selected = node; });
  game.Frames();

  // This point is 90 off the middle on both axes, about 127 away from it: inside the button's
  // square but in the clear corner of the round picture.
  game.Tap(Vec2(180, 390));
  EXPECT_EQ(clicks, 0);
  game.Tap(Vec2(270, 480));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selected, &coin.GetNode());
}

TEST_F(WidgetTest, ACountUpPassesThroughGreenAndEndsOnTheExactValue) {
  Text& text = theme::AddLabel(Ui(), "Damage", MIDDLE);
  CountUp(text, 1, 2.3f, [](float value) { return fmt::format("{}", value); });
  game.Wait(0.2);
  EXPECT_THAT(std::stof(text.GetText()), testing::AllOf(testing::Gt(1), testing::Lt(2.3f)));
  EXPECT_NE(text.GetColor(), Color::White());
  game.Wait(1);
  // The shortest text for the float is printed, so a sum that ended slightly off 2.3 would show
  // extra digits.
  EXPECT_EQ(text.GetText(), "2.3");
  EXPECT_EQ(text.GetColor(), Color::White());
  EXPECT_EQ(text.GetNode().LocalScale().x, 1);
}

TEST_F(WidgetTest, AnAmountStaysCentredAndInsideItsRectangle) {
  const theme::Amount amount =
      theme::AddAmount(Ui(), "Coins", place::Sized({300, 60}), theme::COIN);
  for (const char* figure : {"5", "999.99Az of a very long figure"}) {
    amount.text.SetText(figure);
    game.Frames();
    const Rect icon = amount.icon.GetRect().WorldRect();
    const Rect text = amount.text.GetRect().WorldRect();
    EXPECT_LT(icon.max.x, text.min.x);
    // Equal distances to both sides of x = 0 mean that icon and text are centred as a pair,
    // whatever the length of the figure.
    EXPECT_NEAR(icon.min.x, -text.max.x, 0.001);
    EXPECT_LE(text.max.x, amount.root.WorldRect().max.x + 0.001);
  }
}

}  // namespace
