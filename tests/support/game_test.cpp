/*
 * Takes the whole game from its start to the lobby and offers the taps, waits and lookups that
 * tests need there. The `Start` functions differ in how they prepare the save, then all go through
 * `ReachLobby`, as does a restart. Controls are pressed through `Tap`, which waits for the screen
 * to settle.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include "app/scenes.h"
#include "lobby/tutorial/tutorial_data.h"

namespace {

constexpr double SETTLE_TIME = 0.6;  // seconds
constexpr int VETERAN_BATTLES = 20;
constexpr int VETERAN_AGE = 3;

}  // namespace

void GameTest::StartAsNewPlayer() {
  game.Start();
  ReachLobby();
}

void GameTest::StartAsVeteran(const Preparation& prepare) {
  StartWith([&] {
    // The veteran's values are set before `prepare` runs, so a test can override them.
    PlayerModel::PlayerBattleCount().SetValue(VETERAN_BATTLES);
    Progress().currentUnlockAge = VETERAN_AGE;
    prepare();
  });
}

void GameTest::StartWith(const Preparation& prepare) {
  game.Start();
  for (TutorialData& tutorial : AllTutorialData::GetInstance().tutorials) {
    if (!std::ranges::count(pendingTutorials, tutorial.type)) tutorial.SetComplete();
  }
  prepare();
  // The save comes after `prepare`, so that its changes to the progress are stored too, and before
  // the lobby is reached.
  Progress().Save();
  ReachLobby();
}

void GameTest::Restart(double secondsAway) {
  game.Restart(secondsAway);
  ReachLobby();
}

void GameTest::ReachLobby() {
  const auto isInLobby = [] { return Scenes::ActiveName() == MAIN_SCENE; };
  // Consent is not asked for at every start, so the wait ends at whichever comes first, the form
  // or the main scene.
  game.WaitUntil([&] { return isInLobby() || game.CanTap("LocalConsent.accept"); });
  if (!isInLobby()) game.Tap("LocalConsent.accept");
  // Throwing ends the test here, instead of letting it tap controls of a scene that never loaded.
  if (!game.WaitUntil(isInLobby)) throw DriverError("the main scene did not load");
  game.Wait(SETTLE_TIME);
}

void GameTest::Tap(std::string_view control) {
  game.Tap(control);
  game.Wait(SETTLE_TIME);
}

void GameTest::OpenTab(int tab) { Tap(fmt::format("UIManager.tabs#{}", tab)); }

void GameTest::WatchAd() {
  game.WaitUntil([this] { return game.CanTap("LocalAd.close"); });
  Tap("LocalAd.close");
}

bool GameTest::IsOpen(std::string_view popupClass) const {
  const Json popups = game.See().at("popups");
  return std::find(popups.begin(), popups.end(), Json(popupClass)) != popups.end();
}

std::vector<Json> GameTest::Events(std::string_view name) const {
  std::vector<Json> parameters;
  for (const Json& line : game.Outbox("analytics")) {
    if (line.at("name") == Json(name)) parameters.push_back(line.at("params"));
  }
  return parameters;
}
