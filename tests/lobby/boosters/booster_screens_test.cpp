/*
 * Plays through the booster popup as a player would: free uses, uses paid with an ad, time running
 * out in battle, and the top levels. Tests prepare progress by changing the model in the callback
 * given to StartAsVeteran, then tap through the lobby and read texts back from the screen. Most of
 * them follow the attack blessing, checking its row in the popup against its record in the model.
 */
#include "model/boosters/booster_data.h"
#include "support/game_test.h"

namespace {

// Rows are numbered from 0, so this is the second one. In these tests row 0 raises food and row 2
// health.
constexpr const char* USE_ATTACK = "BlessingItemUI.useBtn#1";

class BoosterScreensTest : public GameTest {
 protected:
  // Looked up on each call, so tests can use it again after a restart.
  static PlayerInfoBoosterItem& Attack() {
    return BoosterData::GetInstance().Blessing(BoosterType::Attack).PlayerBoosterItemInfo();
  }
  static bool IsDotLit() {
    return Scenes::TreeRoot().Find("BoosterButton.notifyGo")->IsActiveInHierarchy();
  }

  void OpenPopup() { Tap("GamePlayScreen.boosterBtn"); }
  // A missing text comes back as "hidden", so a comparison fails with a readable value.
  std::string AttackRow(const std::string& field) const {
    return game.TextOf("BlessingItemUI." + field + "#1").value_or("hidden");
  }
  std::vector<Json> Events(std::string_view name) const {
    std::vector<Json> events = game.Outbox("analytics");
    std::erase_if(events, [name](const Json& event) { return event.at("name") != name; });
    return events;
  }
};

TEST_F(BoosterScreensTest, FirstUsesAreFreeAndTheDotGoesOutWithTheLast) {
  StartAsVeteran();
  OpenPopup();
  EXPECT_EQ(AttackRow("blessingValue"), "20%");
  EXPECT_TRUE(game.Shows("Free"));

  Tap(USE_ATTACK);
  Tap(USE_ATTACK);
  EXPECT_TRUE(Attack().isUsing);
  // The second tap meets a blessing that is already in use and adds nothing, which leaves the
  // progress at one of two.
  EXPECT_EQ(AttackRow("processText"), "1/2");
  EXPECT_EQ(AttackRow("timerText"), "05:00") << "no time passes in the lobby";
  Tap("BoosterPopup.closeBtn");
  // The dot stays lit because the other two blessings still have their free use.
  EXPECT_TRUE(IsDotLit());

  OpenPopup();
  Tap("BlessingItemUI.useBtn#0");
  Tap("BlessingItemUI.useBtn#2");
  EXPECT_FALSE(game.Shows("Free"));
  Tap("BoosterPopup.closeBtn");
  EXPECT_FALSE(IsDotLit());
}

TEST_F(BoosterScreensTest, LaterUseCostsAnAdWatchedToItsEnd) {
  // One earlier use is recorded, so the free one is gone and the next needs an ad.
  StartAsVeteran([] { Attack().AddItem(1); });
  OpenPopup();
  Tap(USE_ATTACK);
  Tap("LocalAd.skip");
  EXPECT_FALSE(Attack().isUsing);

  game.Wait(2);
  Tap(USE_ATTACK);
  WatchAd();
  EXPECT_TRUE(Attack().isUsing);
  // The use recorded at the start and this one make two, which is enough for level 2 and lifts the
  // value from 20% to 25%.
  EXPECT_EQ(AttackRow("levelText"), "2");
  EXPECT_EQ(AttackRow("blessingValue"), "25%");
  EXPECT_EQ(game.TextOf("BoosterVipUI.processText"), "1/5");
  ASSERT_EQ(Events("blessing_buff").size(), 1);
  EXPECT_EQ(Events("blessing_buff")[0]["params"]["level"], "Attack");
}

TEST_F(BoosterScreensTest, RowShowsTheTimeRunOutInBattle) {
  StartAsVeteran([] {
    Attack().AddItem(1);
    Attack().SetIsUsing(true);
    Attack().UpdateDurationEffect(4);
  });
  Restart();
  Tap("GamePlayScreen.battleBtn");
  OpenPopup();
  // Of the 4 seconds set above, part has already run in battle while the popup was being opened.
  EXPECT_EQ(AttackRow("timerText"), "00:02");
  EXPECT_TRUE(game.Shows("Active"));

  game.Wait(3.2);
  EXPECT_FALSE(game.Shows("Active"));
  // Once the effect has ended, the row shows the full duration again.
  EXPECT_EQ(AttackRow("timerText"), "05:00");
}

TEST_F(BoosterScreensTest, BlessingEndsAfterARestartThoughThePopupIsNeverOpened) {
  StartAsVeteran([] {
    Attack().SetIsUsing(true);
    Attack().UpdateDurationEffect(2);
  });
  Restart();
  Tap("GamePlayScreen.battleBtn");
  game.Wait(2);
  Restart();
  EXPECT_FALSE(Attack().isUsing);
}

TEST_F(BoosterScreensTest, TopLevelsShowMaxAlsoInTheVipDetail) {
  StartAsVeteran([] {
    // Far more than the last level needs, so level and progress must stop at their limits.
    Attack().AddItem(1000);
    BoosterData::GetInstance().boosterItemVip.Add(1000);
  });
  OpenPopup();
  EXPECT_EQ(AttackRow("levelText"), "30");
  EXPECT_EQ(AttackRow("processText"), "MAX");

  Tap("BoosterVipUI.detailBtn");
  EXPECT_EQ(game.TextOf("BoosterVipUIDetail.levelText"), "VIP 10");
  EXPECT_EQ(game.TextOf("BoosterVipUIDetail.infoText"), "ATK +100%\nHP +100%");
  EXPECT_EQ(game.TextOf("BoosterVipUIDetail.processText"), "MAX");
  EXPECT_EQ(Events("blessing_vip_click").size(), 1);
  Tap("BoosterVipUIDetail.closeBtn");
  EXPECT_FALSE(IsOpen("BoosterVipUIDetail"));
  EXPECT_TRUE(IsOpen("BoosterPopup"));
}

TEST_F(BoosterScreensTest, PanelCountsUpOnlyTheMultipliersThatRise) {
  const auto attack = [this] { return game.TextOf("BuffNotification.attackBuffTxt"); };
  const auto health = [this] { return game.TextOf("BuffNotification.healthBuffTxt"); };
  StartAsVeteran();
  OpenPopup();
  Tap("BlessingItemUI.useBtn#0");
  // An empty result means that the panel isn't on screen at all.
  EXPECT_FALSE(attack()) << "food raises neither";

  Tap(USE_ATTACK);
  game.Wait(0.3);
  EXPECT_EQ(attack(), "x1.2");
  EXPECT_EQ(health(), "x1");

  game.Tap("BlessingItemUI.useBtn#2");
  // After 0.25 s health still reads its old value; after 0.85 s in all it has reached x1.2. Attack
  // did not change, so it shows x1.2 from the beginning.
  game.Wait(0.25);
  EXPECT_EQ(attack(), "x1.2");
  EXPECT_EQ(health(), "x1");
  game.Wait(0.6);
  EXPECT_EQ(health(), "x1.2");
  game.Wait(2);
  EXPECT_FALSE(health());
}

}  // namespace
