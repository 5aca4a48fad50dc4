/*
 * Checks when a remote version calls for an update, and how the popup behaves once it does. The
 * version cases call the comparison directly, while the popup tests start the services, find the
 * popup in the scene and press its buttons. The links it opens are read back from the driver's
 * outbox.
 */
#include "platform/json/json_record.h"
#include "services/remote/force_update_popup.h"
#include "support/services_test.h"

namespace {

TEST(VersionTest, OnlyAGreaterDottedNumberAsksForAnUpdate) {
  // Parts compare as numbers: "1.10.0" beats "1.2.0" because 10 is greater than 2, though as text
  // it would sort first. "2" beats "1.9.9" on the first part alone. An empty part, a letter, a
  // sign or a number too long to hold gives false, on whichever side it stands.
  const struct {
    const char* remote;
    const char* local;
    bool needsUpdate;
  } cases[] = {
      {"1.10.0", "1.2.0", true}, {"1.2.0", "1.10.0", false},
      {"1.5.0", "2.0.0", false}, {"1.0", "1.0.3", false},
      {"1.0.3", "1.0", false},   {"1.0.0", "1.0.0", false},
      {"2", "1.9.9", true},      {"", "1.0.0", false},
      {"2.x", "1.0.0", false},   {"2..0", "1.0.0", false},
      {"2.0.", "1.0.0", false},  {"2.0", "1.0-beta", false},
      {"-2", "1", false},        {"99999999999999999999999", "1", false},
  };
  for (const auto& [remote, local, needsUpdate] : cases) {
    EXPECT_EQ(ForceUpdateCfg::NeedUpdateWithVersion(remote, local), needsUpdate)
        << remote << " against " << local;
  }
}

class ForceUpdateTest : public ServicesTest {
 protected:
  void SetUp() override { Start(); }
  static ForceUpdatePopup& Popup() { return *Scenes::Find<ForceUpdatePopup>(); }
  Json OpenedUrl() const { return game.Outbox("url").at(0)["params"]["url"]; }
};

TEST_F(ForceUpdateTest, ARequiredUpdateLeadsOnlyToTheStore) {
  EXPECT_FALSE(Popup().GetNode().IsActive());
  Popup().ShowViewsOnlyOk({});
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("ForceUpdatePopup.cancelBtn"));
  game.Tap("ForceUpdatePopup.okBtn");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("LocalLink.address"), "market://details?id=com.example.crystalfront");
  // Opening the store must not close the popup, or the player could carry on with the old game.
  EXPECT_TRUE(Popup().GetNode().IsActive());
}

TEST_F(ForceUpdateTest, AnOptionalUpdateCanBePutOff) {
  int continuations = 0;
  Popup().ShowViewsWithOkCancel({.androidDownloadUrl = "https://example.com/new"},
                                [&] { ++continuations; });
  game.Wait(1);
  game.Tap("ForceUpdatePopup.okBtn");
  EXPECT_EQ(OpenedUrl(), "https://example.com/new");
  // The OK button just opens the configured link. The continuation belongs to the cancel button,
  // which also closes the popup.
  EXPECT_EQ(continuations, 0);

  game.Tap("ForceUpdatePopup.cancelBtn");
  game.Wait(1);
  EXPECT_EQ(continuations, 1);
  EXPECT_FALSE(Popup().GetNode().IsActive());
}

}  // namespace
