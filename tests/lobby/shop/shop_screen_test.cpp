/*
 * Buys from the shop through the simulated store and ads and compares the currencies, counters and
 * price buttons. A price button is "selected" while its price can be paid or an ad is left, so
 * IsSelect shows whether the shop noticed a change of currency. The restarts show that purchases
 * and ad counters are saved, and a day away refills the counters.
 */
#include "lobby/shop/shop_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/navigation/general_header_ui.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/shop/gold_exchange_popup.h"
#include "lobby/shop/shop_item.h"
#include "services/shop/shop_data.h"
#include "support/game_test.h"

namespace {

class ShopScreenTest : public GameTest {
 protected:
  void StartInShop() {
    StartAsVeteran();
    OpenTab(UIManager::SHOP);
  }

  // The coin packs lie at the end of the list, out of reach of a tap until it is scrolled. The
  // frames let the new offset take effect.
  void ScrollToCoinPacks() {
    auto& list = *Shop().GetNode().GetInChildren<ScrollView>();
    list.SetOffset(list.MaxOffset());
    game.Frames();
  }

  // A purchase takes two taps: the price opens the store's sheet, and the sheet's button confirms.
  void Buy(std::string_view button) {
    Tap(button);
    Tap("LocalStore.buy");
  }

  static ShopScreen& Shop() { return *Scenes::Find<ShopScreen>(); }
};

TEST_F(ShopScreenTest, BoughtGemsArriveAndLightUpThePackThatCostsGems) {
  StartInShop();
  EXPECT_EQ(game.TextOf("ShopItem.rewardCountTxt#2"), "1.100");
  EXPECT_EQ(game.TextOf("ShopItem.productCostTxt#1"), "$0.99");
  Tap("ShopItem.iapBtn#1");
  Tap("LocalStore.cancel");
  EXPECT_EQ(Gems(), 0);
  // The reference stays usable for the whole test because the game isn't restarted. The same
  // button must change by itself as the gems do: dim at 0, lit at 200 and dim again at 50, since
  // the pack costs 150.
  const ShopItem& coinRush = *Shop().packGoldItems[1];
  EXPECT_FALSE(coinRush.gemBtn->IsSelect());

  Buy("ShopItem.iapBtn#1");
  EXPECT_EQ(Gems(), 200);
  EXPECT_TRUE(coinRush.gemBtn->IsSelect());

  ScrollToCoinPacks();
  // The index runs through all shop items on the screen: the coin packs start at 6, so 7 is
  // packGoldItems[1].
  Tap("ShopItem.gemBtn#7");
  EXPECT_EQ(Gems(), 50);
  EXPECT_FALSE(coinRush.gemBtn->IsSelect());
  EXPECT_FALSE(Shop().packGoldItems[0]->adsBtn->IsSelect()) << "its multiplier is the weaker one";
}

TEST_F(ShopScreenTest, TheListIsCutOffAlongTheFootOfTheHeadersRibbon) {
  StartInShop();
  const Rect list = Shop().GetNode().GetInChildren<ScrollView>()->GetRect().WorldRect();
  const Rect ribbon =
      Scenes::Find<GeneralHeaderUI>()->headerTxt->GetNode().Parent()->AsRect()->WorldRect();
  constexpr float SLACK = 0.02f;  // of the ribbon's height
  // Here y grows upwards, so the list's upper edge is held against the ribbon's lower edge. A
  // ribbon 100 units high allows a gap or overlap of 2.
  EXPECT_NEAR(list.max.y, ribbon.min.y, SLACK * ribbon.Size().y)
      << "no card shows beside the ribbon";
}

TEST_F(ShopScreenTest, GemsSpentInTheGoldExchangeDimThePackThatCostsThem) {
  // Gives exactly the pack's price, so whatever the exchange takes makes the pack too dear.
  StartAsVeteran([] { SetGems(ShopData::Instance().packGoldInfos[1].priceInfo.gemPrice); });
  OpenTab(UIManager::SHOP);
  const CustomSelectButton& price = *Shop().packGoldItems[1]->gemBtn;
  EXPECT_TRUE(price.IsSelect());

  // The exchange opens over the shop, whose button must dim without the tab being opened again.
  Tap("PlayerCurrencyView.gotoBtn#0");
  Tap("GoldExchangeItem.gemBtn#0");
  EXPECT_FALSE(price.IsSelect());
}

TEST_F(ShopScreenTest, TheTwoAdCountersRunOutApartAndReturnTheNextDay) {
  StartInShop();
  for (const char* left : {"1/2", "0/2"}) {
    Tap("ShopItem.adsBtn#0");
    WatchAd();
    EXPECT_EQ(game.TextOf("ShopItem.watchAdsTxt#0"), left);
  }
  EXPECT_FALSE(Shop().items[0]->adsBtn->IsSelect());
  // Both ads are used up, so a third tap must open none. The wait gives one time to appear before
  // the check, and the gems stay at the 50 from two ads.
  Tap("ShopItem.adsBtn#0");
  game.Wait(3);
  EXPECT_FALSE(game.CanTap("LocalAd.close"));
  EXPECT_EQ(Gems(), 50);
  ScrollToCoinPacks();
  // The coin pack counts its own ads and still has both.
  EXPECT_EQ(game.TextOf("ShopItem.watchAdsTxt#6"), "2/2");

  // A minute away doesn't refill the counter, a day does.
  for (const auto& [away, left] : {std::pair(60.0, "0/2"), std::pair(DAY, "2/2")}) {
    Restart(away);
    OpenTab(UIManager::SHOP);
    EXPECT_EQ(game.TextOf("ShopItem.watchAdsTxt#0"), left);
  }
}

TEST_F(ShopScreenTest, TheSpeedCardOffersEachSpeedInTurnAndThenGoes) {
  // Empty once the card is gone, which is what the last round of the loop expects.
  const auto offer = [&] { return game.TextOf("ShopUnlockGameSpeedItem.descriptionTxt"); };
  StartInShop();
  EXPECT_EQ(offer(), "Unlock x1.5 game speed");
  for (const std::optional<std::string>& next :
       {std::optional<std::string>("Unlock x2 game speed"), std::optional<std::string>()}) {
    Buy("ShopUnlockGameSpeedItem.buyBtn");
    EXPECT_EQ(offer(), next);
    Restart();
    OpenTab(UIManager::SHOP);
    EXPECT_EQ(offer(), next);
  }
}

TEST_F(ShopScreenTest, TheGoldExchangePaysByAgeAndOnlyForEnoughGems) {
  StartAsVeteran();
  // Ten gems buy more coins the higher the age: 20, 360 and 600. Each round starts with exactly
  // that price, so the second tap finds no gems and must pay nothing.
  for (const auto& [age, coins] : {std::pair(0, 20), std::pair(3, 360), std::pair(5, 600)}) {
    Progress().currentUnlockAge = age;
    SetCoins(0);
    SetGems(10);
    Tap("PlayerCurrencyView.gotoBtn#0");
    EXPECT_EQ(game.TextOf("GoldExchangeItem.goldTxt#0"), std::to_string(coins));
    const CustomSelectButton& button = *Scenes::Find<GoldExchangeItem>()->gemBtn;
    EXPECT_TRUE(button.IsSelect());

    Tap("GoldExchangeItem.gemBtn#0");
    EXPECT_FALSE(button.IsSelect());
    Tap("GoldExchangeItem.gemBtn#0");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), 0);
    Tap("GoldExchangePopup.closeBtn");
  }
}

}  // namespace
