/*
 * Buys packs through the local store's card and checks that each payment is granted once, whatever
 * interrupts it. A purchase runs from `Ask`, which opens the card, through `Pay`, which presses
 * its button and waits, to the gems, events and confirmation that follow. Restarts stand between
 * these steps to show what was saved and what the store delivers again. Some tests skip the card
 * and hand a delivery straight to the purchase manager.
 */
#include "engine/runtime.h"
#include "local/store/local_store_service.h"
#include "model/player/game_settings_model.h"
#include "model/player/player_model.h"
#include "platform/files.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"
#include "platform/storage/preference_file.h"
#include "services/shop/my_iap_manager.h"
#include "services/shop/shop_data.h"
#include "support/services_test.h"

using testing::ElementsAre;

namespace {

class PurchasesTest : public ServicesTest {
 protected:
  static const ShopData& Shop() { return ShopData::Instance(); }
  static const ShopPackInfo& SmallPack() { return Shop().packInfos.at(1); }
  static const ShopPackInfo& LargePack() { return Shop().packInfos.at(2); }
  static int GemsOf(const ShopPackInfo& pack) { return pack.packReward.gemReward; }

  void Ask(const ShopPackInfo& pack) {
    Shop().BuyPack(pack, [this] { ++successes; });
    // The card is not up as soon as `BuyPack` returns; the frames let it appear before a test
    // looks for its buttons.
    game.Frames();
  }

  void Pay() {
    game.Tap("LocalStore.buy");
    game.Wait(0.5);
  }

  int successes = 0;
};

TEST_F(PurchasesTest, APaidPackIsGrantedOnceAndReported) {
  Start();
  Ask(LargePack());
  EXPECT_TRUE(game.Shows("Test purchase, no charge"));
  Pay();
  EXPECT_EQ(Gems(), GemsOf(LargePack()));
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(Events(), ElementsAre("earn_virtual_currency_Gem", "earn_virtual_currency_Gem",
                                    "shop_claim_ads"));
  EXPECT_EQ(Events("shop_claim_ads").at(0)["level"], LargePack().priceInfo.productId);

  const Json record = Records("q_sdk_in_app_data").at(0);
  EXPECT_EQ(record["where"], "shop");
  const std::string token = record["purchaseToken"];
  // The token belongs in the purchase record. It must show up neither in the log nor in the outbox
  // file, which is searched as raw text.
  EXPECT_EQ(log.Count(token), 0);
  EXPECT_EQ(ReadFile(dataDir.Path() / "outbox.jsonl")->find(token), std::string::npos);

  Restart();
  // The gems equal one pack and not two, so the restart has loaded the grant and not repeated it.
  EXPECT_EQ(Gems(), GemsOf(LargePack()));
  Ask(LargePack());
  Pay();
  EXPECT_EQ(game.Outbox("attribution").back()["params"],
            Json({{"aj_currency_code", "USD"},
                  {"aj_quantity", "2"},
                  {"aj_content_id", LargePack().priceInfo.productId},
                  {"aj_purchase_price", "3.1437"}}));
}

TEST_F(PurchasesTest, ACancelledPurchaseGrantsNothing) {
  Start();
  Ask(SmallPack());
  game.Tap("LocalStore.cancel");
  // The restart would bring out a purchase that had been left pending in spite of the cancel.
  Restart();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(successes, 0);
}

TEST_F(PurchasesTest, APurchaseCutOffBeforeItsGrantIsGrantedAtTheNextStart) {
  Start();
  Ask(SmallPack());
  game.Tap("LocalStore.buy");
  // There is no wait after the tap, so the purchase is paid but not yet granted. The restart cuts
  // it off right there, which is why this test does not use `Pay`.
  ASSERT_EQ(Gems(), 0);
  Restart();
  EXPECT_EQ(Gems(), GemsOf(SmallPack()));
  // The second restart must find the purchase settled: the gems stay the same, and there is
  // nothing left to confirm.
  Restart();
  EXPECT_EQ(Gems(), GemsOf(SmallPack()));
  EXPECT_TRUE(game.Outbox("store").empty());
}

TEST_F(PurchasesTest, TheGrantIsOnDiskBeforeItIsConfirmedAndALostConfirmationGrantsNoMore) {
  // Keeps the confirmation from reaching the store, as if it were lost on the way. At that moment
  // it reads the preference file from disk, so the log tells whether the grant had been written
  // before the confirmation was sent.
  struct DeafStore : LocalStoreService {
    void ConfirmPurchase(const std::string&) override {
      const Preferences onDisk = PreferenceFile(Runtime::Host().dataDir / "prefs.db").ReadAll();
      Log::Info("Gems on disk: {}", onDisk.contains(PlayerModel::PlayerLeaf().Key()));
    }
  };
  replaceServices = [](auto& services) { services.store = std::make_unique<DeafStore>(); };
  Start();
  Ask(SmallPack());
  Pay();
  EXPECT_EQ(log.Count("Gems on disk: true"), 1);

  // An empty replacement brings the ordinary store back. It still holds the unconfirmed purchase,
  // which must now be confirmed without a second grant.
  replaceServices = [](auto&) {};
  Restart();
  EXPECT_EQ(Gems(), GemsOf(SmallPack()));
  EXPECT_EQ(game.Outbox("store").at(0)["name"], "confirm");
}

TEST_F(PurchasesTest, ALateDeliveryGrantsItsOwnPackAndNotTheOneNowAskedFor) {
  Start();
  Ask(LargePack());
  // The large pack's card is still open when a delivery for the small one comes. The small pack's
  // gems are granted, but the waiting callback belongs to the large pack and must not run.
  MyIAPManager::Instance().ProcessPurchase({{.id = SmallPack().priceInfo.productId}, "earlier"});
  EXPECT_EQ(Gems(), GemsOf(SmallPack()));
  EXPECT_EQ(successes, 0);

  Pay();
  // Same product, but the callback has been used up by the payment above, so the count stays at 1.
  MyIAPManager::Instance().ProcessPurchase({{.id = LargePack().priceInfo.productId}, "another"});
  EXPECT_EQ(successes, 1);
}

TEST_F(PurchasesTest, AProductOfNoPackIsLeftUnconfirmed) {
  Start();
  // No pack has this product, so there is nothing to grant. The empty outbox shows that it was not
  // confirmed either.
  MyIAPManager::Instance().ProcessPurchase({{.id = "withdrawn"}, "old"});
  game.Frames();
  EXPECT_TRUE(game.Outbox("store").empty());
}

TEST_F(PurchasesTest, TheSpeedPacksFollowEachOtherAndNeverSlowTheGameDown) {
  Start();
  const FloatVar& speed = GameSettingsModel::Instance().gameUnlockSpeedUp;
  const ShopUnlockGameSpeedInfo* offered = &Shop().unlockGameSpeedInfos.at(0);
  for (float expected : {1.5f, 2.f}) {
    ASSERT_NE(offered, nullptr);
    // The callback hands over the pack to offer next. The first purchase gives speed 1.5 and the
    // second pack, the second gives 2 and a null pointer, which ends the series.
    Shop().BuySpeedUpPack(*offered, [&](const ShopUnlockGameSpeedInfo* next) { offered = next; });
    Pay();
    EXPECT_EQ(speed.Value(), expected);
  }
  EXPECT_EQ(offered, nullptr);

  // Granting the first pack again would set 1.5; the greater speed already owned has to win.
  Shop().GrantProduct(Shop().unlockGameSpeedInfos.at(0).productId);
  EXPECT_EQ(speed.Value(), 2);
}

TEST_F(PurchasesTest, WithoutAStoreNothingOpensAndPricesFallBack) {
  Local().store = Settings::Local::Store::Unavailable;
  Start();
  const std::string product = SmallPack().priceInfo.productId;
  Ask(SmallPack());
  EXPECT_FALSE(game.CanTap("LocalStore.buy"));
  EXPECT_EQ(MyIAPManager::Instance().GetLocalizationPrice(product, "fallback"), "fallback");

  // The setting is changed before the restart so that the new run starts with a working store and
  // its own price.
  Local().store = Settings::Local::Store::Ask;
  Restart();
  EXPECT_EQ(MyIAPManager::Instance().GetLocalizationPrice(product, "fallback"), "$0.99");
}

}  // namespace
