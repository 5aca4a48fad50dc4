/*
 * Leads a player through the tutorials by tapping the controls they point at, and checks what is
 * stored and what remains on the screen. The controller shows either a spotlight or a bare arrow,
 * and a click handler attached to the target control tells it when the step is done. Tests choose
 * the unlearnt tutorials before the start, then trigger them with battle signals or real battles.
 * A last group measures the layout, so that neither the hand nor the speech bubble hides text.
 */
#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal.h"
#include "battle/units/base_character.h"
#include "framework/signals/game_signal.h"
#include "framework/storage/local_storage_utils.h"
#include "framework/views/ui_popup.h"
#include "lobby/navigation/general_header_ui.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/tutorial/focus_item.h"
#include "lobby/tutorial/pointing_hand.h"
#include "lobby/tutorial/text_tutorial.h"
#include "lobby/tutorial/tutorial_controller.h"
#include "lobby/tutorial/tutorial_focus_item.h"
#include "support/game_test.h"

namespace {

using enum TutorialType;

constexpr const char* FIGHT = "GamePlayScreen.battleBtn";
constexpr const char* UPGRADES_TAB = "UIManager.tabs#1";
constexpr const char* UPGRADE_FOOD = "UpgradeStatItem.upgradeBtn#0";

class TutorialTest : public GameTest {
 protected:
  static TutorialController& Tutorial() { return TutorialController::Instance(); }
  // A finished tutorial is stored as the number 1 under its own name, for example
  // "Tut_UpgradeFood".
  static bool IsStored(const std::string& name) {
    return LocalStorageUtils::GetInt("Tut_" + name) == 1;
  }
  static bool HasSpotlight() { return Tutorial().focusItem->IsActiveAndEnabled(); }
  static bool HasArrow() { return Tutorial().arrow->IsActiveAndEnabled(); }

  /// The name of the control that the tutorial listens to, without its index.
  static std::string Target() {
    // The handler sits on the control itself, so its node's name identifies the target. No handler
    // means that nothing is being pointed at.
    const auto* handler = Scenes::TreeRoot().GetInChildren<TutorialClickHandler>();
    return handler ? handler->Name() : "";
  }

  // Checks the handler as well as the visible parts, because one left behind would go on listening
  // to its control.
  void ExpectNothingLeft() {
    EXPECT_FALSE(HasSpotlight() || HasArrow());
    EXPECT_FALSE(game.TextOf("TextTutorial.mainText"));
    EXPECT_EQ(Target(), "");
  }

  /// Taps each control, which must be the one pointed at.
  void Follow(std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) {
      // Target gives no index, so it is cut off here: "UIManager.tabs#1" is compared as
      // "UIManager.tabs". A name without "#" is compared whole. The index still decides which
      // control is tapped.
      ASSERT_EQ(Target(), control.substr(0, control.find('#')));
      Tap(control);
    }
  }

  void StartAsVeteranWith(
      std::vector<TutorialType> pending, const Preparation& prepare = [] {}) {
    // Has to come before the start, so that the game begins with these tutorials still to be
    // learnt.
    pendingTutorials = std::move(pending);
    StartAsVeteran(prepare);
  }

  void LoseBattle() {
    // Starts a battle only when the button can be tapped, so the helper also serves tests that are
    // already fighting.
    if (game.CanTap(FIGHT)) Tap(FIGHT);
    // Far more damage than the crystal is meant to take, which ends the battle at once.
    BattleController::Instance().PlayerCrystal()->TakenDamage(KRNumber(1e9));
    game.WaitUntil([this] { return game.CanTap("EndGamePopup.closeBtn"); });
    game.Wait(1);
    Tap("EndGamePopup.closeBtn");
    game.Wait(1);
  }

  // Pretends that a battle has ended, without fighting one. The wait gives a tutorial time to
  // appear, or to show that none does.
  void SignalBattleEnd() {
    GameSignal::Battle().OnEndBattle.Dispatch();
    game.Wait(0.6);
  }

  /// Through a whole bob of the hand, no word on the screen lies under the middle of the hand's
  /// picture or under the speech bubble, but the bubble's own, and neither reaches into `clear`.
  void ExpectEveryWordReadable(const std::vector<Rect>& clear = {}) {
    // Eight looks, 0.1 seconds apart, follow the hand through its movement. Each look tests 21
    // points, 7 along the hand in 3 columns, kept away from the picture's edges.
    constexpr int MOMENTS = 8;
    constexpr int ALONG = 7;  // from the fingertip to the wrist
    constexpr std::array ACROSS{0.35f, 0.5f, 0.65f};
    const RectTransform& screen = Tutorial().GetRect();
    // Both guides have a hand, but only one is on the screen: the spotlight if there is one,
    // otherwise the arrow.
    const TutorialGuide& guide =
        HasSpotlight() ? static_cast<TutorialGuide&>(*Tutorial().focusItem) : *Tutorial().arrow;
    const auto& hand = *static_cast<RectTransform*>(guide.hand->GetNode().Find("Hand"));
    RectTransform& bubble = *Tutorial().textPanel->textTrs;
    ASSERT_TRUE(bubble.IsActiveInHierarchy());

    for (int moment = 0; moment < MOMENTS; ++moment, game.Wait(0.1)) {
      // The bubble is switched off while the words are collected, or its own text would count as
      // covered. It must be back on before its box is measured.
      bubble.SetActive(false);
      const std::vector<Rect> words = WordsWithin(screen);
      bubble.SetActive(true);
      const Rect box = BoxWithin(screen, bubble);
      for (const Rect& word : words) {
        EXPECT_FALSE(word.Overlaps(box))
            << "the bubble covers a word at " << word.min.x << ", " << word.min.y;
      }
      for (const Rect& kept : clear) EXPECT_FALSE(kept.Overlaps(box)) << "the bubble";
      // Takes a point from the hand's own space through the world into the screen's space, where
      // the words were measured. It is worked out anew at each moment because the hand moves.
      const Affine toScreen = screen.ToWorld().Inverse() * hand.ToWorld();
      const Rect picture = hand.LocalRect();
      // One loop covers the whole grid: the quotient picks the column and the remainder the step
      // along the hand. Point 9 lies in column 1, at 0.5 across, and at step 2, 0.1 + 0.8 * 2 / 6
      // = 0.37 along.
      for (int point = 0; point < ALONG * std::ssize(ACROSS); ++point) {
        const float along = 0.1f + 0.8f * static_cast<float>(point % ALONG) / (ALONG - 1);
        const Vec2 share{ACROSS.at(point / ALONG), along};
        const Vec2 spot = toScreen.Point(glm::mix(picture.min, picture.max, share));
        for (const Rect& word : words) {
          EXPECT_FALSE(word.Contains(spot)) << "the hand covers a word at " << spot.x << ", "
                                            << spot.y << " in moment " << moment;
        }
        for (const Rect& kept : clear) {
          EXPECT_FALSE(kept.Contains(spot))
              << "the hand reaches " << spot.x << ", " << spot.y << " in moment " << moment;
        }
      }
    }
  }
};

TEST_F(TutorialTest, NewPlayerIsLedThroughTheFirstBattleAndUpgrade) {
  StartAsNewPlayer();
  EXPECT_TRUE(HasSpotlight());
  Follow({FIGHT});
  EXPECT_TRUE(IsStored("StartBattle"));
  ExpectNothingLeft();

  // The spawn tutorial starts some time into the battle, so the test waits up to 30 seconds for
  // it.
  ASSERT_TRUE(game.WaitUntil(HasSpotlight, 30));
  EXPECT_TRUE(IsStored("SpawnUnit")) << "stored as it starts";
  Follow({"UnitSpawnItemUI.spawnBtn#0"});
  EXPECT_TRUE(std::ranges::any_of(BattleController::Characters(),
                                  [](const auto& unit) { return unit->Team() == TeamId::Player; }));

  LoseBattle();
  Follow({UPGRADES_TAB, UPGRADE_FOOD});
  EXPECT_EQ(Progress().UpgradeLevel(UpgradeStatType::FoodProduction), 1);
  EXPECT_TRUE(IsStored("UpgradeFood"));

  Restart();
  // The upgrade lesson is stored by now, so another battle end after the restart must start
  // nothing.
  SignalBattleEnd();
  ExpectNothingLeft();
}

TEST_F(TutorialTest, PlayerWhoHasFoughtIsNotToldHowToStart) {
  // The tutorial is still pending, but a veteran must not be shown it.
  StartAsVeteranWith({StartBattle});
  ExpectNothingLeft();
}

TEST_F(TutorialTest, BattleEndsTeachOneThingEachAndNoneNeedsMoney) {
  // The lessons come in an order of their own, not the one listed here: food, dungeon, evolution,
  // summon.
  StartAsVeteranWith({UpgradeFood, GachaStone, EvolveAge, DungeonMode});
  // Clears what the last lesson left open and goes back to the home tab, so each lesson begins
  // from the same place.
  const auto nextBattle = [this] {
    UIPopupBase::CloseAllPopup();
    game.Wait(0.6);
    OpenTab(UIManager::HOME);
    SignalBattleEnd();
  };
  nextBattle();
  Follow({UPGRADES_TAB, UPGRADE_FOOD});
  // The player can't pay for the upgrade, so the tap opens the gold exchange instead. The lesson
  // still counts as learnt, since the next battle end moves on to another.
  EXPECT_TRUE(IsOpen("GoldExchangePopup"));
  nextBattle();
  Follow({"UIManager.tabs#4", "ModeDungeon.openPopUpSelectDif"});
  nextBattle();
  Follow({UPGRADES_TAB, "UpgradeScreen.tabs#1", "EvolveView.evolveBtn"});
  nextBattle();
  // The controller stays active while a lesson is pending and switches itself off after the last
  // one, also in later runs.
  EXPECT_TRUE(Tutorial().IsActiveAndEnabled());
  Follow({"UIManager.tabs#2", "StoneScreen.summonBtn_x1"});

  ExpectNothingLeft();
  EXPECT_FALSE(Tutorial().IsActiveAndEnabled());
  Restart();
  EXPECT_FALSE(Tutorial().IsActiveAndEnabled());
}

TEST_F(TutorialTest, EvolvingToTheFourthAgeTeachesTheDungeon) {
  StartAsVeteranWith({DungeonMode});
  // Ages count from zero: 2 is the third age and must start nothing, 3 is the fourth.
  GameSignal::Battle().EvolveAge.Dispatch(2);
  game.Wait(0.2);
  ExpectNothingLeft();
  GameSignal::Battle().EvolveAge.Dispatch(3);
  game.Wait(0.2);
  Follow({"UIManager.tabs#4", "ModeDungeon.openPopUpSelectDif"});
  EXPECT_TRUE(IsStored("DungeonMode"));
}

TEST_F(TutorialTest, GolemIsPointedOutWithoutDarkeningTheBattle) {
  StartAsVeteranWith({SkillGolem});
  Tap(FIGHT);
  ASSERT_TRUE(game.WaitUntil(HasArrow, 30));
  EXPECT_FALSE(HasSpotlight());
  // By now the text has gone, but the arrow and its target remain, as the next step shows.
  game.Wait(5.1);
  EXPECT_FALSE(game.TextOf("TextTutorial.mainText"));
  Follow({"SkillViewItem.skillBtn#0"});
  EXPECT_TRUE(IsStored("SkillGolem"));
}

TEST_F(TutorialTest, TapElsewhereWorksAndLeavesOnlyTheArrowWhichPopupsHide) {
  StartAsNewPlayer();
  Tap("UIManager.settingBtn");
  ASSERT_TRUE(IsOpen("SettingPopup"));
  // An open popup hides the guide completely, including its handler. Closing it brings back the
  // arrow alone, without the spotlight.
  ExpectNothingLeft();

  Tap("SettingPopup.closeBtn");
  EXPECT_TRUE(HasArrow());
  EXPECT_FALSE(HasSpotlight());
  Follow({FIGHT});
  EXPECT_TRUE(IsStored("StartBattle"));
}

TEST_F(TutorialTest, GuideGoesWithTheBattle) {
  StartAsVeteranWith({SpawnUnit});
  Tap(FIGHT);
  ASSERT_TRUE(game.WaitUntil(HasSpotlight, 30));
  // The battle is lost while the spotlight still points at the spawn button, and the guide must
  // not outlive it.
  LoseBattle();
  ExpectNothingLeft();
}

TEST_F(TutorialTest, LeavingHalfwayEndsItAndTheNextBattleLeadsThereAgain) {
  StartAsVeteranWith({UpgradeFood});
  SignalBattleEnd();
  Follow({UPGRADES_TAB});
  OpenTab(UIManager::HOME);
  ExpectNothingLeft();
  // Only the first of two steps was done, so nothing is stored, and the next battle end starts
  // again from the tab.
  EXPECT_FALSE(IsStored("UpgradeFood"));

  SignalBattleEnd();
  Follow({UPGRADES_TAB, UPGRADE_FOOD});
  EXPECT_TRUE(IsStored("UpgradeFood"));
}

TEST_F(TutorialTest, ReplacedTutorialLetsGoOfItsControl) {
  StartAsVeteranWith({GachaStone, SkillGolem});
  SignalBattleEnd();
  ASSERT_TRUE(HasSpotlight());
  // Neither call may replace the running tutorial: ShowMeat is missing and UpgradeFood isn't among
  // the pending ones.
  Tutorial().StartTutorial(ShowMeat);
  Tutorial().StartTutorial(UpgradeFood);
  EXPECT_TRUE(HasSpotlight()) << "a missing or complete tutorial stops nothing";

  // This one is pending, so it does replace the summon lesson, whose handler must go. Having no
  // control to point at, it shows nothing and isn't stored.
  Tutorial().StartTutorial(SkillGolem);  // whose button is not on the screen
  game.Wait(1);
  ExpectNothingLeft();
  EXPECT_FALSE(IsStored("SkillGolem"));
}

TEST_F(TutorialTest, CoversFrameTheControlExactly) {
  // Set before the start, so the layout is built for this 3:4 screen.
  game.options.size = {720, 960};
  StartAsVeteranWith({GachaStone});
  SignalBattleEnd();
  const FocusItem& spotlight = *Tutorial().focusItem;
  // Brings every rectangle into the space of the covers' holder, so their edges can be compared
  // directly.
  const auto box = [&](const auto& rect) { return BoxWithin(*spotlight.holderTrs, *rect); };
  const Rect tab =
      box(Scenes::TreeRoot().GetInChildren<TutorialClickHandler>()->GetNode().AsRect());

  // The opening leaves 15 units round the control. For a tab from 200 to 340, the left cover ends
  // at 185 and the right one begins at 355, with the upper cover filling exactly the width between
  // them.
  EXPECT_NEAR(box(spotlight.leftTrs).max.x, tab.min.x - 15, 0.1);
  EXPECT_NEAR(box(spotlight.rightTrs).min.x, tab.max.x + 15, 0.1);
  EXPECT_NEAR(box(spotlight.upTrs).min.y, tab.max.y + 15, 0.1);
  EXPECT_NEAR(box(spotlight.upTrs).min.x, tab.min.x - 15, 0.1);
  EXPECT_NEAR(box(spotlight.upTrs).max.x, tab.max.x + 15, 0.1);
}

TEST_F(TutorialTest, HandAndBubbleLeaveTheQuestAboveTheUpgradesTabReadable) {
  StartAsVeteranWith({UpgradeFood});
  SignalBattleEnd();
  // Makes sure that the guide has reached the intended step, since the check below measures
  // whatever is on the screen.
  ASSERT_EQ(Target(), "UIManager.tabs");
  ExpectEveryWordReadable();
}

TEST_F(TutorialTest, HandAndBubbleLeaveTheSummonLevelReadable) {
  StartAsVeteranWith({GachaStone});
  SignalBattleEnd();
  Follow({"UIManager.tabs#2"});
  ASSERT_EQ(Target(), "StoneScreen.summonBtn_x1");
  ExpectEveryWordReadable();
}

TEST_F(TutorialTest, HandAndBubbleLeaveTheSentenceOverTheEvolveButtonReadable) {
  StartAsVeteranWith({EvolveAge});
  SignalBattleEnd();
  Follow({UPGRADES_TAB, "UpgradeScreen.tabs#1"});
  ASSERT_EQ(Target(), "EvolveView.evolveBtn");
  ExpectEveryWordReadable();
}

TEST_F(TutorialTest, HandAndBubbleStayOffTheHeaderAboveTheEvolveTab) {
  StartAsVeteranWith({EvolveAge});
  SignalBattleEnd();
  Follow({UPGRADES_TAB});
  ASSERT_EQ(Target(), "UpgradeScreen.tabs");
  const RectTransform& header = *Scenes::Find<GeneralHeaderUI>()->GetNode().AsRect();
  // The header's whole area is kept clear, so the hand and the bubble may not enter even its parts
  // without words.
  ExpectEveryWordReadable({BoxWithin(Tutorial().GetRect(), header)});
}

TEST_F(TutorialTest, TracingHandFollowsItsPathUntilClosed) {
  StartAsVeteran();
  // Builds the item beside the tutorial controller and drives it by hand, so no tutorial has to be
  // running.
  TutorialFocusItem& item = AddTutorialFocusItem(*Tutorial().GetNode().Parent());
  item.ShowViews({0, 0}, {300, 200}, {{-1, 0}, {1, 0}});
  game.Wait(1.5);
  EXPECT_EQ(item.focusItem->FocusTrs().Size(), Vec2(300, 200));
  EXPECT_NEAR(item.arrow->Position().x, 1, 0.01);
  // The hand was at the end of its path after 1.5 seconds and is back at the start 1.8 seconds
  // later: the path repeats until the item is closed.
  game.Wait(1.8);
  EXPECT_NEAR(item.arrow->Position().x, -1, 0.01);

  item.FailOnTutorial();
  // A failure only shows the message. It takes CloseCompleteStep to end the item, which is gone
  // within a second.
  EXPECT_TRUE(game.Shows("Try again"));
  item.CloseCompleteStep();
  game.Wait(1);
  EXPECT_FALSE(item.IsActiveAndEnabled());
}

}  // namespace
