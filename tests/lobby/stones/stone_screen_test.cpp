/*
 * Follows the stones from the summon through the reveal popup to the collection, and on to
 * upgrades and the rates. A summon first takes the gems, then stores the stones and experience,
 * and only then reveals them; the collection on the screen catches up when the popup goes.
 * StoneData and GachaData hold the player's state, which the tests set up in Open's preparation or
 * change directly.
 */
#include "lobby/stones/stone_screen.h"

#include <gmock/gmock.h>

#include "framework/widgets/custom_select_button.h"
#include "lobby/stones/gacha_result_popup.h"
#include "lobby/stones/gacha_stone_item.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"
#include "support/spending_test.h"

namespace {

using testing::ElementsAre;

class StoneScreenTest : public SpendingTest {
 protected:
  void Open(const Preparation& prepare = [] {}) {
    StartAsVeteran(prepare);
    OpenTab(UIManager::STONES);
  }
  static StoneItem& Stone(int id) { return StoneData::GetInstance().stoneItems.at(id); }
  static PlayerGachaInfo& SummonLevel() { return GachaData::GetInstance().PlayerInfo(); }
  // Uses the ids from 0 up, one copy each, so the count is also the number of different stones. It
  // must not exceed the catalogue, since Stone looks the id up with at().
  static void GiveStones(int count) {
    for (int id = 0; id < count; ++id) Stone(id).AddItem(1);
  }
  static int CopiesOwned() {
    int copies = 0;
    for (const StoneItem* stone : StoneData::GetInstance().UnlockedStones()) {
      // The copy that unlocked a stone isn't part of its currentAmount: a stone drawn three times
      // holds 2 there and counts as 3. Copies spent on levels are no longer counted.
      copies += 1 + stone->PlayerInfo().currentAmount;
    }
    return copies;
  }
  static StoneDropItem Drop(StoneRarityType rarity, bool isNew) {
    StoneDropItem drop(StoneData::GetInstance().Gacha(rarity), 1);
    // Sets the flag directly, whether or not the player owns the stone, so a test can choose which
    // drops hold up the reveal.
    drop.isNeedShake = isNew;
    return drop;
  }
  // Shows chosen drops without a summon: no gems are spent and no stones are added. The callback
  // keeps its own copy of the list because the popup opens asynchronously.
  void Reveal(const std::vector<StoneDropItem>& drops) {
    GachaResultPopup::OpenViewAsync([drops](GachaResultPopup& popup) { popup.ShowViews(drops); });
    game.Frames(2);
  }
  void CloseResult() {
    // The close button can be used only once the reveal is over, so this also waits out the pauses
    // for rare stones.
    ASSERT_TRUE(game.WaitUntil([] {
      return GachaResultPopup::GetView() &&
             GachaResultPopup::GetView()->outCloseBtn->IsInteractable();
    }));
    game.Wait(0.3);
    Tap("GachaResultPopup.outCloseBtn");
  }
};

TEST_F(StoneScreenTest, TheCollectionFillsRowsOfFourWithTheLastStoneFirst) {
  Open();
  EXPECT_TRUE(AllShown<GroupRowItemStone>().empty());
  EXPECT_TRUE(game.Shows("No stones yet"));

  GiveStones(5);
  OpenTab(UIManager::STONES);
  EXPECT_FALSE(game.Shows("No stones yet"));
  // Five stones make one full row and one with a single stone. The second row is still named after
  // all four of its cells, 4 to 7.
  EXPECT_EQ(AllShown<GroupRowItemStone>().size(), 2);
  EXPECT_EQ(Shown<GroupRowItemStone>(1).Name(), "Cell 4 to 7");
  EXPECT_EQ(AllShown<ItemStoneInfo>().size(), 5);
  Tap("ItemStoneInfo#0");
  // The first stone shown is the one with the highest id given, 4.
  EXPECT_EQ(game.TextOf("StoneDetailPopup.stoneNameTxt"), Stone(4).stoneName);
}

TEST_F(StoneScreenTest, TooFewGemsLeadToTheShop) {
  // One gem short of the price of ten. The single summon stays affordable, so only the larger
  // button is dim, and tapping it opens the shop without spending anything.
  Open([] { SetGems(949); });
  EXPECT_TRUE(Shown<StoneScreen>().summonBtn_x1->IsSelect());
  EXPECT_FALSE(Shown<StoneScreen>().summonBtn_x10->IsSelect());
  Tap("StoneScreen.summonBtn_x10");
  EXPECT_EQ(game.TextOf("GeneralHeaderUI.headerTxt"), "Shop");
  EXPECT_EQ(Gems(), 949);
  EXPECT_EQ(CopiesOwned(), 0);
}

TEST_F(StoneScreenTest, ASummonIsPaidAndSavedBeforeAnythingIsRevealed) {
  Open([] { SetGems(950); });
  game.Tap("StoneScreen.summonBtn_x10");
  EXPECT_THAT(Spent("Gem"), ElementsAre(950));
  EXPECT_EQ(Events("stone_gacha").size(), 1);
  EXPECT_FALSE(Shown<StoneScreen>().summonBtn_x1->IsSelect());
  // Restarts without waiting for the reveal. The payment, ten copies and ten points of experience
  // must already be saved by then.
  Restart();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(CopiesOwned(), 10);
  EXPECT_EQ(SummonLevel().totalExp, 10);
}

TEST_F(StoneScreenTest, ASingleSummonIsDescribedAndJoinsTheCollectionOnClosing) {
  Open([] {
    SetGems(100);
    // One point short of the next level, so a single summon is enough to reach level 2.
    SummonLevel().currentExp = SummonLevel().NextLevelExp() - 1;
  });
  Tap("StoneScreen.summonBtn_x1");
  EXPECT_EQ(game.TextOf("StoneScreen.levelGachaTxt"), "2");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("GachaResultPopup.stoneNameTxt"),
            StoneData::GetInstance().UnlockedStones().at(0)->stoneName);
  // The stone is already owned here, but the list behind the popup stays empty until the popup
  // closes.
  EXPECT_TRUE(AllShown<ItemStoneInfo>().empty());
  CloseResult();
  EXPECT_EQ(AllShown<ItemStoneInfo>().size(), 1);
}

TEST_F(StoneScreenTest, TheRevealWaitsForEachNewRareStoneAndCannotBeClosedEarly) {
  Open();
  // The epic stone isn't new and passes without a pause. The new rare one in second place holds
  // the reveal, so two slots show after 0.6 seconds. The new uncommon ones behind it cause no
  // further pauses: all ten are out by 1.9 seconds.
  std::vector drops(10, Drop(StoneRarityType::UnCommon, true));
  drops[0] = Drop(StoneRarityType::Epic, false);
  drops[1] = Drop(StoneRarityType::Rare, true);
  Reveal(drops);
  game.Wait(0.6);
  EXPECT_EQ(AllShown<GachaStoneItem>().size(), 2);
  // The reveal is still running, so this call must do nothing; the slots checked next prove that
  // the popup is still there.
  GachaResultPopup::GetView()->ClosePopup();

  game.Wait(1.3);
  EXPECT_EQ(AllShown<GachaStoneItem>().size(), 10);
  EXPECT_FALSE(game.TextOf("GachaResultPopup.stoneInfoTxt"));
  CloseResult();
  EXPECT_FALSE(IsOpen("GachaResultPopup"));
}

TEST_F(StoneScreenTest, ARevealThatIsCutShortStillUpdatesTheCollectionAndLeavesNoSlots) {
  Open([] { SetGems(950); });
  Tap("StoneScreen.summonBtn_x10");
  // Closes the popup from outside in the middle of the reveal. The collection must be updated all
  // the same.
  UIPopupBase::CloseAllPopup();
  game.Wait(0.6);
  EXPECT_EQ(AllShown<ItemStoneInfo>().size(), StoneData::GetInstance().UnlockedStones().size());

  Reveal({Drop(StoneRarityType::Common, false)});
  game.Wait(2);
  // Slots left over from the interrupted ten would be counted here as well.
  EXPECT_EQ(AllShown<GachaStoneItem>().size(), 1);
}

TEST_F(StoneScreenTest, SpareCopiesBuyAllTheLevelsTheyPayFor) {
  // One copy unlocks the stone, 2 pay for level 2, 3 pay for level 3 and 1 is left. The list
  // therefore shows 6/2 before, and a single tap on the upgrade button leads to level 3 with 1/4
  // remaining.
  Open([] { Stone(0).AddItem(1 + 2 + 3 + 1); });
  EXPECT_EQ(game.TextOf("ItemStoneInfo.currentAmountTxt"), "6/2");
  EXPECT_TRUE(Shown<ItemStoneInfo>().iconLeveup->IsActive());
  Tap("ItemStoneInfo");
  Tap("StoneDetailPopup.upgradeBtn");
  EXPECT_EQ(game.TextOf("StoneDetailPopup.currentLevelTxt"), "Lv. 3");
  EXPECT_FALSE(game.CanTap("StoneDetailPopup.upgradeBtn"));

  Tap("StoneDetailPopup.closeBtn");
  EXPECT_EQ(game.TextOf("ItemStoneInfo.currentAmountTxt"), "1/4");
  EXPECT_FALSE(Shown<ItemStoneInfo>().iconLeveup->IsActive());
  EXPECT_EQ(
      Shown<StoneScreen>().GetTotalStoneBuffInfos(),
      fmt::format("<color=#199019>{}%</color> UnitAttack\n", Stone(0).buffInfos[0].GetValue(3)));
  Tap("BuffStatView.infoBtn");
  EXPECT_TRUE(IsOpen("TotalStoneBuffInfosPopup"));
}

TEST_F(StoneScreenTest, TheRatesOpenOnThePlayersLevelAndBrowseFromOneToFourteen) {
  Open([] { SummonLevel().currentLevel = PlayerGachaInfo::MAX_LEVEL_GACHA; });
  EXPECT_EQ(game.TextOf("StoneScreen.processLeveGachaTxt"), "MAX");
  Tap("StoneScreen.rateInfoBtn");
  EXPECT_EQ(game.TextOf("SummonRatePopup.levelTxt"), "15");

  // Twenty taps are more than there are levels, so the extra ones show that browsing stops at the
  // end and doesn't wrap round.
  for (int tap = 0; tap < 20; ++tap) game.Tap("SummonRatePopup.prevBtn");
  EXPECT_EQ(game.TextOf("SummonRatePopup.levelTxt"), "1");
  // The table counts from zero: entry 0 belongs to level 1.
  const float odds =
      GachaData::GetInstance().levelProbabilities[0].GetProbability(StoneRarityType::UnCommon);
  EXPECT_EQ(game.TextOf("SummonRatePopup.probabilitiesTxt#1"), fmt::format("{:g}%", odds));

  for (int tap = 0; tap < 20; ++tap) game.Tap("SummonRatePopup.nextBtn");
  EXPECT_EQ(game.TextOf("SummonRatePopup.levelTxt"), "14");
}

}  // namespace
