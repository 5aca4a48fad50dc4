/*
 * Checks the rules by which packs are sold for ads, gems and money: the daily limit on ads, the
 * full price in gems, and the refusal to sell coin packs that would add nothing. Every test begins
 * with the services and ads started. Purchases go through `BuyPack`, while `RewardPack` grants
 * directly where a test just needs the resulting state. Gem balances, the gold multiplier and the
 * ad counts are then read from the models.
 */
#include "model/player/player_model.h"
#include "platform/json/json_record.h"
#include "services/shop/shop_data.h"
#include "support/services_test.h"

using testing::Contains;

namespace {

constexpr double DAY = 24 * 3600;

class ShopRulesTest : public ServicesTest {
 protected:
  void SetUp() override {
    Start();
    StartAds();
  }

  static const ShopData& Shop() { return ShopData::Instance(); }
  // The packs are picked by their position in the shop data, so reordering that data changes what
  // these tests buy.
  static const ShopPackInfo& GemsForAd() { return Shop().packInfos.at(0); }
  static const ShopPackInfo& CoinsForAd() { return Shop().packGoldInfos.at(0); }
  static const ShopPackInfo& CoinsForGems() { return Shop().packGoldInfos.at(1); }
  static const ShopPackInfo& CoinsForMoney() { return Shop().packGoldInfos.at(2); }
  static const ShopPackInfo& CoinsForever() { return Shop().packGoldInfos.at(3); }

  /// Answers whether an ad came.
  bool BuyByAd(const ShopPackInfo& pack) {
    Shop().BuyPack(pack, [this] { ++successes; });
    // A refused sale shows no ad, and there is nothing to watch; waiting for one here would only
    // hold the test up.
    if (!game.Shows("Test ad")) return false;
    WatchAd();
    return true;
  }

  int successes = 0;
};

TEST_F(ShopRulesTest, TwoGemPacksAndTwoCoinPacksADayAreSoldForAds) {
  // A skipped ad grants nothing and must not use up the day's allowance: two more purchases of
  // this pack still succeed below.
  Shop().BuyPack(GemsForAd(), {});
  game.Tap("LocalAd.skip");
  EXPECT_EQ(Gems(), 0);

  for (const ShopPackInfo* pack : {&GemsForAd(), &CoinsForAd()}) {
    EXPECT_TRUE(BuyByAd(*pack));
    EXPECT_TRUE(BuyByAd(*pack));
    EXPECT_FALSE(BuyByAd(*pack));
  }
  // Two packs at two ads each make 4. The third try of each is refused, and the skipped one was
  // made without this callback.
  EXPECT_EQ(successes, 4);
  EXPECT_EQ(Gems(), 2 * GemsForAd().packReward.gemReward);
  EXPECT_EQ(PlayerModel::PlayerGoldMul().timeUnlockLeft,
            2 * CoinsForAd().packReward.goldMultiplyTime);
  EXPECT_EQ(Events("shop_claim_ads").size(), 4u);
  EXPECT_THAT(Events(), Contains("rew_add_gold").Times(2));
}

TEST_F(ShopRulesTest, TheAdCountsLastForTheDayAndYesterdaysNeverComeBack) {
  BuyByAd(GemsForAd());
  BuyByAd(CoinsForAd());
  BuyByAd(CoinsForAd());
  Restart();
  EXPECT_EQ(ShopData::PlayerWatchAdsCount(), 1);
  EXPECT_EQ(ShopData::PlayerWatchGoldAdsCount(), 2);

  Restart(DAY);
  // The day away clears both counts. The second restart shows that the cleared counts were saved,
  // since old ones left in storage would come back now.
  Restart();
  EXPECT_EQ(ShopData::PlayerWatchAdsCount(), 0);
  EXPECT_EQ(ShopData::PlayerWatchGoldAdsCount(), 0);
}

TEST_F(ShopRulesTest, APackForGemsNeedsItsWholePrice) {
  const int price = CoinsForGems().priceInfo.gemPrice;
  // One gem short must change nothing. With the exact price the balance ends at 0 and the
  // multiplier goes from 1 to 2.
  PlayerModel::PlayerLeaf().SetValue(KRNumber(price - 1));
  Shop().BuyPack(CoinsForGems(), {});
  EXPECT_EQ(PlayerModel::PlayerGoldMul().CurrentGoldMultiply(), 1);

  PlayerModel::PlayerLeaf().SetValue(KRNumber(price));
  Shop().BuyPack(CoinsForGems(), {});
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(PlayerModel::PlayerGoldMul().CurrentGoldMultiply(), 2);
}

TEST_F(ShopRulesTest, ACoinPackThatWouldGrantNothingIsNotSold) {
  PlayerModel::PlayerLeaf().SetValue(KRNumber(500));
  // With the paid pack's reward in force, the ad pack and the gem pack are refused and the 500
  // gems stay. The money pack itself and the permanent one can still be bought.
  ShopData::RewardPack(CoinsForMoney());
  EXPECT_FALSE(BuyByAd(CoinsForAd()));
  Shop().BuyPack(CoinsForGems(), {});
  EXPECT_EQ(Gems(), 500);
  EXPECT_TRUE(Shop().CanBuy(CoinsForMoney()));
  EXPECT_TRUE(Shop().CanBuy(CoinsForever()));

  // Once the permanent reward is held, no coin pack has anything to add. Trying to buy each one
  // must not open the store's card either.
  ShopData::RewardPack(CoinsForever());
  for (const ShopPackInfo& pack : Shop().packGoldInfos) {
    EXPECT_FALSE(Shop().CanBuy(pack)) << pack.description;
    Shop().BuyPack(pack, {});
  }
  EXPECT_FALSE(game.CanTap("LocalStore.buy"));
}

}  // namespace
