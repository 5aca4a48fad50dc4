/*
 * Checks what the SDK remembers about the device, the player and the days and sessions of play.
 * Most tests launch several times on the same data, at times with a changed phone, clock or app
 * version, and look at what is kept, what is replaced and which records are sent. The moment of
 * the first launch, 10:00 UTC on 2030-01-07, is what the dates below are reckoned from.
 */
#include "platform/crypto/sha1.h"
#include "platform/services/advertising_id_service.h"
#include "quorix/attribution/quorix_advertising_id.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/sdk_test.h"

using namespace quorix;

namespace {

/// Fails when it has no id.
struct FakeAdvertisingId : AdvertisingIdService {
  explicit FakeAdvertisingId(OptionalText id) : id(std::move(id)) {}
  // `value()` throws when there is no id, whereas an empty id is returned like any other answer.
  OptionalText AdvertisingId() override { return id.value(); }
  OptionalText id;
};

class FactsTest : public SdkTest {
 protected:
  /// Where a test puts the clock that it replaces, which the driver goes on advancing.
  std::unique_ptr<Clock> driversClock;

  void LaunchOnPhone(std::string androidId, OptionalText advertisingId) {
    // Captured by copy, as the hook stays set after this method has returned.
    beforeStart = [=] {
      Runtime::Host().device = {.model = "M1",
                                .type = "Handheld",
                                .graphicsName = "G",
                                .graphicsApi = "Api",
                                .androidId = androidId};
      Runtime::Host().services.advertisingId = std::make_unique<FakeAdvertisingId>(advertisingId);
    };
    Launch();
  }
};

}  // namespace

TEST_F(FactsTest, TheFirstValidCandidateBecomesTheDeviceIdForGood) {
  const std::string fingerprint = Sha1Hex("M1HandheldGApi");
  // The Android id comes first, then the advertising id, then a SHA-1 over model, type and
  // graphics names joined together. "UnKnown" and "abc" are passed over as Android ids.
  const std::tuple<std::string, OptionalText, std::string> cases[] = {
      {"AB12", "ad-id", "AB12"},
      {"UnKnown", "ad-id", "ad-id"},
      {"abc", "ad-id", "ad-id"},
      {"", "", fingerprint},
      {"", std::nullopt, fingerprint}};
  for (const auto& [androidId, advertisingId, wanted] : cases) {
    // A running game writes its data when it stops, so removing the file before that would bring
    // the old id back.
    game.Quit();
    std::filesystem::remove(DataFile());
    LaunchOnPhone(androidId, advertisingId);
    EXPECT_EQ(QDeviceInfoRepo::DeviceId(), wanted);
  }
  // The last case has left the fingerprint on file, and two valid ids do not displace it.
  LaunchOnPhone("another", "another");
  EXPECT_EQ(QDeviceInfoRepo::DeviceId(), fingerprint);
}

TEST_F(FactsTest, TheLastAdvertisingIdServesWhileThePlatformFails) {
  LaunchOnPhone("", std::nullopt);
  EXPECT_EQ(QuorixAdvertisingId::Value(), "");
  LaunchOnPhone("", "fresh");
  LaunchOnPhone("", std::nullopt);
  EXPECT_EQ(QuorixAdvertisingId::Value(), "fresh");
}

TEST_F(FactsTest, TheFirstRunOfEachDaySendsOneRetentionRecord) {
  constexpr int HOUR = 3600;
  // The runs begin at 10:00, 23:00, 01:00 and 02:00, so only the first and the third open a new
  // day. localDate remains the date of the first run.
  Launch();
  Launch(13 * HOUR);
  Launch(2 * HOUR);
  Launch(HOUR);
  const std::vector<Json> records = Batched("q_sdk_retention_data");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["day"], 0);
  EXPECT_EQ(records[1]["day"], 1);
  EXPECT_EQ(records[1]["retentionDay$"], 1);
  EXPECT_EQ(records[1]["localDate"], "2030-01-07");
}

TEST_F(FactsTest, DaysAreThoseOfTheLocalClock) {
  beforeStart = [&] {
    constexpr int HAWAII_AND_A_HALF = -(10 * 3600 + 1800);
    driversClock =
        std::exchange(Runtime::Host().clock,
                      std::make_unique<SimulatedClock>(game.options.unixMillis, HAWAII_AND_A_HALF));
  };
  Launch();
  game.Quit();
  EXPECT_EQ(Stored("FIRST_DATE"), "2030-01-06 23:30:00-10:30");
  // From 23:30 to 00:30 local time is a new day, although the date in UTC stays the same.
  Launch(3600);
  EXPECT_EQ(Batched("q_sdk_retention_data").at(1)["day"], 1);
}

TEST_F(FactsTest, EachStretchOfPlayIsSentAtItsStop) {
  Launch();
  Play(89.5);
  game.Pause();
  game.Wait(500);
  game.Resume();
  Play(10);
  Launch();
  game.Quit();

  ASSERT_TRUE(eventLog.WaitForRequests(4));
  std::vector<std::array<int, 3>> sessions;
  for (const Json& record : SentSingly("q_sdk_session_data")) {
    EXPECT_EQ(record["gameMode$"], "USER_TOTAL_TIME");
    sessions.push_back({record["sessionId"], record["sessionTime"], record["modeTotalTime"]});
  }
  // Launching adds half a second of play, so the first stretch is 0.5 + 89.5 = 90 s. The 500 s of
  // pause count nowhere, the next 10 s bring the total to 100, and the second run's half second
  // counts as 0.
  EXPECT_EQ(sessions, (std::vector<std::array<int, 3>>{{1, 90, 90}, {1, 10, 100}, {2, 0, 100}}));
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(FactsTest, PlayerFactsOutliveAnUpdateOfTheApp) {
  Launch();
  EXPECT_EQ(QPlayerInfoRepo::AccountID(), QDeviceInfoRepo::DeviceId());
  EXPECT_EQ(QPlayerInfoRepo::InApp::InAppLtv().isoCurrencyCode, "unknown");
  QPlayerInfoRepo::SetAccountID("ann");
  QPlayerInfoRepo::SetMaxPassedLevel(3);
  // A lower level does not replace a higher one.
  QPlayerInfoRepo::SetMaxPassedLevel(2);
  QPlayerInfoRepo::InApp::Update(5, "USD");
  QPlayerInfoRepo::InApp::Update(0.2, "EUR");

  game.options.settings.app.version = "2.0";
  Launch();
  EXPECT_EQ(QPlayerInfoRepo::InstallVersion(), "1.0.0");
  EXPECT_EQ(QPlayerInfoRepo::AccountID(), "ann");
  EXPECT_EQ(QPlayerInfoRepo::MaxPassedLevel(), 3);
  // With one purchase in each currency the answer is USD; after the second one in EUR it is the
  // EUR sum.
  EXPECT_EQ(QPlayerInfoRepo::InApp::InAppLtv().isoCurrencyCode, "USD");
  QPlayerInfoRepo::InApp::Update(0.1, "EUR");
  // Adding 0.2 and 0.1 as doubles does not give exactly 0.3, so this holds only if the sum is
  // rounded or kept in decimals.
  EXPECT_EQ(QPlayerInfoRepo::InApp::InAppLtv().total, 0.3);
  EXPECT_EQ(QPlayerInfoRepo::InApp::InAppLtv().max, 0.2);
}
