/*
 * Plays through evolving to the next age and travelling to the next timeline by tapping controls,
 * then compares the saved progress, the purse, the evolve view and the timeline popup. The fixture
 * starts a veteran save, subscribes to the evolve signal and opens the second upgrade tab, so each
 * test begins on the evolve view. Ages sent on the signal collect in a list that tests compare
 * whole, which also catches a double announcement. Simulated time matters: the model changes at
 * the tap, while the popup's animation and the end of a flight come later.
 */
#include "lobby/evolve/evolve_view.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/custom_select_button.h"
#include "framework/widgets/scroll_hints.h"
#include "lobby/evolve/timeline_popup.h"
#include "model/ages/timeline_data.h"
#include "services/remote/q_remote.h"
#include "support/spending_test.h"

namespace {

using testing::ElementsAre;

class EvolveViewTest : public SpendingTest {
 protected:
  // The preparation goes to StartAsVeteran, so coins and progress are set through it. The listener
  // is added only afterwards, so nothing dispatched during the start is recorded.
  void Open(const Preparation& prepare = [] {}) {
    StartAsVeteran(prepare);
    GameSignal::Battle().EvolveAge.AddListener([this](int age) { announced.push_back(age); });
    OpenTab(UIManager::UPGRADES);
    Tap("UpgradeScreen.tabs#1");
  }
  // The 500 coins are a marker: a refused travel leaves them at 500, a completed one at 0.
  void OpenInLastAge(bool isWon) {
    Open([isWon] {
      Progress().currentUnlockAge = Progress().currentBattleAge = PlayerAgeInfo::AGE_COUNT;
      Progress().isWinMaxAge = isWon;
      SetCoins(500);
    });
  }
  static const GenesisData& Age(int age) { return AllTimelineData::GetInstance().Age(age); }
  // The veteran save stands at age 3, and the cost of evolving is kept with the age to be reached,
  // hence Age(4). As a float it suits ratios and rough amounts; tests that need the exact price
  // pass the EvolveCost() value itself.
  static float Price() { return Age(4).EvolveCost().ToFloat(); }
  static const AgeIntimeLineInfo& Entry(int age) {
    return *TimelinePopup::GetView()->ageInfos.at(age);
  }
  static bool IsCentred(int age) { return std::abs(Entry(age).GetNode().Position().x) < 0.01f; }

  std::vector<int> announced;
};

TEST_F(EvolveViewTest, TooFewCoinsOpenTheExchangeAndTheButtonFollowsTheCoins) {
  Open();
  Tap("EvolveView.evolveBtn");
  EXPECT_TRUE(IsOpen("GoldExchangePopup"));
  EXPECT_EQ(Progress().currentUnlockAge, 3);
  EXPECT_FALSE(Shown<EvolveView>().evolveBtn->IsSelect());
  // Exactly the price must be enough. No frame runs before the next check, so the button has to
  // react to the change of coins itself.
  PlayerModel::PlayerCoin().SetValue(Age(4).EvolveCost());
  EXPECT_TRUE(Shown<EvolveView>().evolveBtn->IsSelect());
}

TEST_F(EvolveViewTest, EvolvingPaysOnceAndTravelsAlongTheLineBeforeItCanBeClosed) {
  // One payment out of 1.5 prices leaves 0.5, which the ratio below checks with a tolerance
  // because the price went through a float.
  Open([] { SetCoins(1.5 * Price()); });
  game.Tap("EvolveView.evolveBtn");
  EXPECT_THAT(announced, ElementsAre(4));
  EXPECT_NEAR(Coins() / Price(), 0.5, 0.001);
  game.Frames();
  EXPECT_FALSE(game.CanTap("EvolveView.evolveBtn"));

  // The model has already reached age 4, but the popup still rests on age 3 with the line to 4
  // empty. A tap on close during this stretch must be ignored.
  game.Wait(0.5);
  EXPECT_TRUE(IsCentred(3));
  EXPECT_EQ(Entry(4).lineFill->FillAmount(), 0);
  Tap("TimelinePopup.close");
  EXPECT_TRUE(IsOpen("TimelinePopup"));

  game.Wait(1);
  EXPECT_TRUE(IsCentred(4));
  EXPECT_EQ(Entry(4).lineFill->FillAmount(), 1);
  // The timeline keeps the name of the age after the current one blank, although the evolve view
  // names it as the second item below.
  EXPECT_EQ(Entry(5).ageNameTxt->GetText(), "");
  Tap("TimelinePopup.close");
  EXPECT_FALSE(IsOpen("TimelinePopup"));
  EXPECT_EQ(game.TextOf("AgeItem.ageNameTxt#0"), Age(4).ageName);
  EXPECT_EQ(game.TextOf("AgeItem.ageNameTxt#1"), Age(5).ageName);
}

TEST_F(EvolveViewTest, TheTimelineMarksEachEndThatScrollsOn) {
  Open();
  Tap("EvolveView.infoAge");
  const TimelinePopup& popup = *TimelinePopup::GetView();
  ScrollView& row = *popup.scrollView;
  const ScrollHints& hints = *row.GetNode().Get<ScrollHints>();
  // Frames run before the hints are read, so that they can follow a changed offset. The pair is
  // start hint, then end hint.
  const auto shown = [&] {
    game.Frames();
    return std::pair{hints.startHint->IsActive(), hints.endHint->IsActive()};
  };
  // The row opens around the current age 3, in the middle, so it can scroll both ways. At offset 0
  // only the end hint remains, at the largest offset only the start hint.
  EXPECT_EQ(shown(), std::pair(true, true));
  row.SetOffset(0);
  EXPECT_EQ(shown(), std::pair(false, true));
  row.SetOffset(row.MaxOffset());
  EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(EvolveViewTest, TheTimelineHidesTheNeighboursWordsThatItsEdgesWouldCut) {
  Open();
  Tap("EvolveView.infoAge");
  const TimelinePopup& popup = *TimelinePopup::GetView();
  Node& inset = *popup.scrollView->GetNode().Parent();
  const auto world = [](Node& node) { return node.AsRect()->WorldRect(); };
  // Two opposite corners are enough, since both boxes are upright rectangles.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
  };
  const Rect view = world(popup.scrollView->GetNode());
  std::vector<Rect> covers;
  std::vector<Rect> ends;
  for (const char* name : {"Start", "End"}) {
    Node* end = inset.Find(name);
    // An assertion rather than an expectation, because the next lines dereference both nodes.
    ASSERT_TRUE(end && end->Find("Cover")) << name;
    covers.push_back(world(*end->Find("Cover")));
    ends.push_back(world(*end));
  }

  const int middle = Progress().currentUnlockAge;
  ASSERT_TRUE(IsCentred(middle));
  for (const int age : {middle - 1, middle, middle + 1}) {
    for (const Text* text : {Entry(age).ageNameTxt.Get(), Entry(age).ageDescribeTxt.Get()}) {
      // A blank text, such as the withheld name of the next age, has no words that could be cut.
      if (text->GetText().empty()) continue;
      const Rect ink = text->InkBox();
      const Affine toWorld = text->GetNode().ToWorld();
      const Rect words{toWorld.Point(ink.min), toWorld.Point(ink.max)};
      // Without this a neighbour lying wholly out of view would have no visible part to judge.
      ASSERT_TRUE(words.Overlaps(view)) << text->GetText();
      // The current age's words must stay clear of both ends. A neighbour's words may reach into
      // the view only where one cover hides them completely.
      if (age == middle) {
        for (const Rect& end : ends) EXPECT_FALSE(words.Overlaps(end)) << text->GetText();
      } else {
        // Clips the words to the view. Words from x 80 to 140 in a view that ends at 100 leave 80
        // to 100, and that piece must lie inside a single cover.
        const Rect shown{glm::max(words.min, view.min), glm::min(words.max, view.max)};
        EXPECT_TRUE(inside(shown, covers.front()) || inside(shown, covers.back()))
            << text->GetText() << " shows in part";
      }
    }
  }
}

TEST_F(EvolveViewTest, AnInterruptedEvolveDoesNotLeaveTheOldPriceOnOffer) {
  // After one evolve 1.1 old prices remain. If the button still offered the old price, the second
  // tap would pay it and reach age 5; with the new price the coins fall short and the exchange
  // opens.
  Open([] { SetCoins(2.1 * Price()); });
  game.Tap("EvolveView.evolveBtn");
  game.Frames(5);
  // Closes the timeline a few frames into its animation, so the view has to refresh without the
  // popup reaching its end.
  UIPopupBase::CloseAllPopup();
  game.Wait(0.6);
  Tap("EvolveView.evolveBtn");
  EXPECT_EQ(Progress().currentUnlockAge, 4);
  EXPECT_TRUE(IsOpen("GoldExchangePopup"));
}

TEST_F(EvolveViewTest, TheResetVariantTakesAllCoinsButReportsThePriceAndIsSavedAtOnce) {
  Open([] { SetCoins(2 * Price()); });
  quorix::QuorixConfig::Instance<QRemote>().reset_gold_after_evolve = true;
  game.Tap("EvolveView.evolveBtn");
  // The purse held two prices and is emptied, yet the reported amount is one price, cut to a whole
  // number.
  EXPECT_THAT(Spent("Coin"), ElementsAre(std::trunc(Price())));
  // Restarting with no wait after the tap shows that coins and age were stored as part of the
  // evolve.
  Restart();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Progress().currentUnlockAge, 4);
}

TEST_F(EvolveViewTest, TheNextTimelineWaitsForTheLastAgeToBeWon) {
  OpenInLastAge(false);
  EXPECT_FALSE(game.CanTap("EvolveView.evolveBtn"));
  EXPECT_TRUE(game.Shows("Win the last battle"));
  Tap("EvolveView.unlockTimeLineBtn");
  EXPECT_EQ(Progress().currentTimeline, 0);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(EvolveViewTest, TravelStartsHistoryOverAndTheListOfAgesWithIt) {
  OpenInLastAge(true);
  Tap("EvolveView.infoAge");
  EXPECT_TRUE(IsCentred(5));
  Tap("TimelinePopup.close");

  Tap("EvolveView.unlockTimeLineBtn");
  // A second tap during the flight must not travel again: the timeline ends at 1, not 2, and age 0
  // is announced once, after the flight.
  game.Tap("EvolveView.unlockTimeLineBtn");
  EXPECT_TRUE(announced.empty());
  game.Wait(1.5);
  EXPECT_THAT(announced, ElementsAre(0));
  EXPECT_EQ(Progress().currentTimeline, 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(game.TextOf("AgeItem.ageNameTxt#0"), Age(0).ageName);

  Tap("EvolveView.infoAge");
  EXPECT_TRUE(IsCentred(0));
  EXPECT_EQ(Entry(1).ageNameTxt->GetText(), "");
}

TEST_F(EvolveViewTest, LeavingDuringTheFlightEndsItWithoutCallingThePlayerBack) {
  OpenInLastAge(true);
  game.Tap("EvolveView.unlockTimeLineBtn");
  game.Tap("UpgradeScreen.tabs#0");
  // Switching tabs ends the flight at once, so the announcement is there without a wait. The two
  // seconds that follow outlast a normal flight and would expose a late return to the evolve view.
  EXPECT_THAT(announced, ElementsAre(0));
  game.Wait(2);
  EXPECT_EQ(game.TextOf("GeneralHeaderUI.headerTxt"), "Upgrades");
  EXPECT_FALSE(game.CanTap("EvolveView.evolveBtn"));
}

TEST_F(EvolveViewTest, QuittingDuringTheFlightKeepsTheNewTimeline) {
  OpenInLastAge(true);
  game.Tap("EvolveView.unlockTimeLineBtn");
  // The new timeline must be stored when the flight begins, because the game restarts before it
  // could end.
  Restart();
  EXPECT_EQ(Progress().currentTimeline, 1);
  EXPECT_EQ(Progress().currentUnlockAge, 0);
}

}  // namespace
