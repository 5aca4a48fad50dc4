/*
 * Taps through the settings popup and the rating popup, and checks the stored settings, the music,
 * and the sheets or outbox entries that stand for the store's pages and reviews. GameSettingsModel
 * holds what must survive a restart, while the wave variant must not. Local().review decides how a
 * requested review ends, and game.options has to be changed before the restart that is to use it.
 */
#include "battle/lobby_link.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/settings/rate_us_popup.h"
#include "lobby/settings/setting_popup.h"
#include "local/local_notice.h"
#include "model/player/game_settings_model.h"
#include "services/remote/q_remote.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

constexpr const char* STORE_PAGE = "market://details?id=com.example.crystalfront";

class SettingsTest : public GameTest {
 protected:
  static GameSettingsModel& Stored() { return GameSettingsModel::Instance(); }
  static bool IsMusicMuted() { return AudioManager::Instance().musicSource->IsMuted(); }

  // A variant's button counts as chosen when its image has any colour but white. The result
  // follows the order of btnType, so its positions match the "#" index used in taps.
  static std::vector<bool> ChosenVariants() {
    std::vector<bool> chosen;
    for (const auto& image : SettingPopup::GetView()->btnType)
      chosen.push_back(image->GetColor() != Color::White());
    return chosen;
  }

  // A star is lit when it shows the first of the star sprites. The sprite is compared, not a
  // rating value, so this checks what the player sees.
  static long LitStars() {
    const RateUsPopup& popup = *RateUsPopup::GetView();
    return std::ranges::count_if(popup.startBtns, [&](const Ref<Button>& star) {
      return star->GetNode().Get<Image>()->GetSprite() == popup.starSprites[0];
    });
  }

  void AskForRating() {
    LobbyLink::Current().openRateUsPopup();
    game.Wait(1);
  }

  /// Taps the test sheet of that class, or waits for it to close by itself.
  void SitThrough(const std::string& sheet, bool isTapped) {
    const std::string close = sheet + ".close";
    if (isTapped) {
      Tap(close);
    } else {
      // Looks one second before the sheet's time is up and again one second after it, which allows
      // the closing a second of tolerance on either side.
      game.Wait(LocalNotice::DURATION - 1);
      EXPECT_TRUE(game.CanTap(close)) << sheet << " closed too early";
      game.Wait(2);
    }
    EXPECT_FALSE(game.CanTap(close)) << sheet << " stayed";
  }
};

TEST_F(SettingsTest, TheSwitchesAreRememberedAndOnlyVibrationMutesTheMusic) {
  StartAsVeteran();
  Tap("UIManager.settingBtn");
  Tap("SettingPopup.soundBtn");
  EXPECT_FALSE(Stored().isSoundOn.Value());
  EXPECT_FALSE(IsMusicMuted());
  Tap("SettingPopup.vibrateBtn");
  EXPECT_TRUE(IsMusicMuted());

  // Both switches were left off, so after the restart the popup and the music have to take that
  // from the stored settings.
  Restart();
  Tap("UIManager.settingBtn");
  EXPECT_FALSE(SettingPopup::GetView()->soundBtn->IsSelect());
  EXPECT_TRUE(IsMusicMuted());
  Tap("SettingPopup.vibrateBtn");
  EXPECT_TRUE(SettingPopup::GetView()->vibrateBtn->IsSelect());
  EXPECT_FALSE(IsMusicMuted());
}

TEST_F(SettingsTest, TheLinksOpenTheirPagesAndPrivacyNeedsAnAddress) {
  StartAsVeteran();
  Tap("UIManager.settingBtn");
  // No privacy address is configured yet, so the button can't be tapped.
  EXPECT_FALSE(game.CanTap("SettingPopup.privacyBtn"));

  game.options.settings.urls.privacyPolicy = "https://localhost/privacy-policy.html";
  Restart();
  Tap("UIManager.settingBtn");
  Tap("SettingPopup.rateUsBtn");
  EXPECT_EQ(game.TextOf("LocalLink.address"), STORE_PAGE) << "the desktop has no store to open";
  Tap("LocalLink.close");
  Tap("SettingPopup.privacyBtn");
  // Unlike the store page, a web page shows no sheet on the desktop. It goes to the outbox, which
  // must hold this one address and nothing for the store.
  EXPECT_EQ(game.TextOf("LocalLink.address"), std::nullopt);
  std::vector<std::string> urls;
  for (const Json& line : game.Outbox("url")) urls.push_back(line.at("params").at("url"));
  EXPECT_THAT(urls, ElementsAre("https://localhost/privacy-policy.html"));
}

TEST_F(SettingsTest, TheStorePageAndTheReviewEachShowASheetThatClosesByItselfOrAtATap) {
  StartAsVeteran();
  // The first pass lets each sheet run out, the second closes it with a tap.
  for (const bool isTapped : {false, true}) {
    Tap("UIManager.settingBtn");
    Tap("SettingPopup.rateUsBtn");
    EXPECT_EQ(game.TextOf("LocalLink.address"), STORE_PAGE);
    SitThrough("LocalLink", isTapped);
    Tap("SettingPopup.closeBtn");

    // The first pass ends with this flag set. Without the reset, the second could not see it
    // change from false to true.
    Stored().userRated.SetValue(false);
    AskForRating();
    Tap("RateUsPopup.rateUsBtn");
    EXPECT_EQ(game.TextOf("LocalReview.title"), "Test review");
    EXPECT_FALSE(Stored().userRated.Value()) << "the review goes on until its sheet closes";
    SitThrough("LocalReview", isTapped);
    EXPECT_FALSE(IsOpen("RateUsPopup"));
    EXPECT_TRUE(Stored().userRated.Value());
  }
}

TEST_F(SettingsTest, AWaveVariantChangesTheHomeTabUntilTheNextStart) {
  StartAsVeteran();
  Progress().currentPhaseType = PhaseType::None;
  Tap("UIManager.settingBtn");
  // The index counts from zero, so this is the third variant. Choosing it also moves the phase
  // from None to Phase_1 and takes the phase button off the home tab.
  Tap("SettingPopup.btnType#2");
  EXPECT_THAT(ChosenVariants(), ElementsAre(false, false, true));
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_1);
  Tap("SettingPopup.closeBtn");
  EXPECT_FALSE(game.CanTap("PhaseBtn.myBtn"));

  Restart();
  EXPECT_TRUE(game.CanTap("PhaseBtn.myBtn"));
  Tap("UIManager.settingBtn");
  // The second variant is marked again after a restart: the choice above was never stored.
  EXPECT_THAT(ChosenVariants(), ElementsAre(false, true, false));
}

TEST_F(SettingsTest, AWaveVariantWithoutAButtonMarksNone) {
  StartAsVeteran();
  // There are three variant buttons, so 7 matches none of them, and opening the popup must cope
  // with that.
  quorix::QuorixConfig::Instance<QRemote>().version_ab_test = 7;
  Tap("UIManager.settingBtn");
  EXPECT_THAT(ChosenVariants(), ElementsAre(false, false, false));
}

TEST_F(SettingsTest, ALowRatingOnlyClosesAndPutsTheQuestionOffForADay) {
  StartAsVeteran();
  AskForRating();
  // Index 2 is the third star, and tapping it lights the stars up to it. Three stars still count
  // as a low rating: the popup closes and no review is requested.
  Tap("RateUsPopup.startBtns#2");
  EXPECT_EQ(LitStars(), 3);
  Tap("RateUsPopup.rateUsBtn");
  EXPECT_FALSE(IsOpen("RateUsPopup"));
  EXPECT_TRUE(game.Outbox("review").empty());
  EXPECT_FALSE(Stored().IsCanShowRateToDay());
  AskForRating();
  // Opened again, the popup starts from five lit stars and not from the three chosen before.
  EXPECT_EQ(LitStars(), 5);

  // Goes just past a whole day, so the check doesn't sit on the boundary itself.
  Restart(DAY + 1);
  EXPECT_TRUE(Stored().IsCanShowRateToDay());
}

TEST_F(SettingsTest, AGoodRatingCountsOnlyWhenTheStoreCompletesItsReview) {
  // With a failing review the rating popup stays open and the player doesn't count as having
  // rated.
  Local().review = Settings::Local::Review::Error;
  StartAsVeteran();
  AskForRating();
  Tap("RateUsPopup.rateUsBtn");
  EXPECT_TRUE(IsOpen("RateUsPopup"));
  EXPECT_FALSE(Stored().userRated.Value());

  Local().review = Settings::Local::Review::Ok;
  Restart();
  AskForRating();
  // Four stars are enough for a review, where three were not.
  Tap("RateUsPopup.startBtns#3");
  game.Tap("RateUsPopup.rateUsBtn");
  Tap("RateUsPopup.rateUsBtn");
  Tap("LocalReview.close");
  EXPECT_FALSE(IsOpen("RateUsPopup"));
  EXPECT_EQ(game.Outbox("review").size(), 1u) << "a double tap starts one review";
  EXPECT_TRUE(Stored().userRated.Value());
}

}  // namespace
