/*
 * Checks when the popup that asks for an update appears and what its buttons do. The versions and
 * the store's address come as remote configs from the gateway, so each launch is preceded by an
 * answer that holds them. Which popup is shown follows from comparing the app's 1.0.0 with the
 * minimum and the target.
 */
#include "quorix/force_update/core_popup_force_update.h"
#include "quorix/sdk_test.h"

using namespace quorix;

namespace {

constexpr const char* UPDATE = "QuorixPopupForceUpdate.ButtonUpdate";
constexpr const char* CANCEL = "QuorixPopupForceUpdate.ButtonCancel";
constexpr const char* TITLE = "QuorixPopupForceUpdate.textTitle";

class ForceUpdateTest : public SdkTest {
 protected:
  /// The app's own version is 1.0.0.
  void LaunchWithVersions(const char* minimum, const char* target, const char* storeUrl = "") {
    const Json configs = {{{"name", "q_core_popupUpdate_minVersion_android"}, {"Value", minimum}},
                          {{"name", "q_core_popupUpdate_targetVersion_android"}, {"Value", target}},
                          {{"name", "q_core_popupUpdate_url_store_android"}, {"Value", storeUrl}}};
    gateway.Answer(200, DumpJson({{"configs", configs}}));
    Launch();
  }

  // `at` fails the test when no address has been opened.
  Json OpenedUrl() const { return game.Outbox("url").at(0).at("params").at("url"); }
};

}  // namespace

TEST(CompareVersionTest, ComparesTheSharedPartsAsNumbers) {
  // Only the parts both versions have are compared, so "1.2" equals "1.2.5". A part that is empty,
  // has letters or is too large for an int gives -1, whichever side it is on: "1.2.4" against
  // "1.2.3b" is -1. "1.3.0" against "1.2.3b" is 1, as the second part decides before the bad one
  // is reached.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.2.0", "1.1.9", 1},  {"1.10", "1.9", 1}, {"1.2", "1.2.5", 0},
      {"1.2", "2", -1},       {"", "1.0", -1},    {"1.2.4", "1.2.3b", -1},
      {"1.3.0", "1.2.3b", 1}, {"1.", "1.0", -1},  {"99999999999", "1", -1}};
  for (const auto& [a, b, wanted] : cases) {
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion(a, b), wanted) << a << " and " << b;
  }
}

TEST_F(ForceUpdateTest, AnAppThatIsUpToDateSeesNoPopup) {
  // An empty minimum demands nothing, and "1.0" equals 1.0.0 in the parts they share.
  LaunchWithVersions("", "1.0");
  EXPECT_EQ(game.TextOf(TITLE), std::nullopt);
}

TEST_F(ForceUpdateTest, BelowTheMinimumThePopupOnlyOpensTheStoreAndStaysInEveryScene) {
  LaunchWithVersions("2.0", "2.1");
  EXPECT_FALSE(game.CanTap(CANCEL));
  game.Tap(UPDATE);
  // Without an address among the configs, the link is made from the app's package name.
  EXPECT_EQ(OpenedUrl(), "market://details?id=com.example.crystalfront");
  Scenes::LoadAsync("TestScene");
  Play(0.5);
  EXPECT_TRUE(game.CanTap(UPDATE));
}

TEST_F(ForceUpdateTest, BelowTheTargetThePlayerMayDecline) {
  LaunchWithVersions("1.0", "1.1", "https://store.example/game");
  game.Tap(UPDATE);
  EXPECT_EQ(OpenedUrl(), "https://store.example/game");
  game.Tap(CANCEL);
  EXPECT_EQ(game.TextOf(TITLE), std::nullopt);
}

TEST_F(ForceUpdateTest, ThePopupSpeaksTheDevicesLanguageOrKeepsItsOwnTexts) {
  for (const auto& [language, caption] :
       {std::pair("German", "Aktualisieren"), {"Thai", "Update"}}) {
    // The hook gets its own copy, as it outlives the loop variable.
    beforeStart = [name = language] { Runtime::Host().device.language = name; };
    LaunchWithVersions("2", "");
    EXPECT_EQ(game.TextOf("QuorixPopupForceUpdate.textUpdate1"), caption);
  }
}
