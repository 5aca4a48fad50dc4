/// The battlefield under the battle's own screen, played by taps. Where the lobby would be, the
/// battle's calls to it are noted.
#pragma once

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/lobby_link.h"
#include "battle/popups/choose_difficulty_popup.h"
#include "battle/screen/game_play_screen.h"
#include "engine/core/time.h"
#include "local/ads/local_ad.h"
#include "services/ads/ads_manager.h"
#include "services/remote/q_remote.h"
#include "support/battle_test.h"

class BattleScreenTest : public BattleTest {
 protected:
  static constexpr double POPUP_TIME = 0.5;  // seconds to open or close, with some to spare

  void SetUp() override {
    BattleTest::SetUp();
    AdsManager::Instance().Initialize();
    Remote().show_inter_before_endgame = false;
    LobbyLink& lobby = LobbyLink::Current();
    lobby.backDungeonScreen = [this] { lobbyCalls.emplace_back("dungeons"); };
    lobby.openRateUsPopup = [this] { lobbyCalls.emplace_back("rate us"); };
    lobby.startGolemTutorial = [this] { lobbyCalls.emplace_back("golem tutorial"); };
    lobby.isHasDailyReward = [] { return false; };
    lobby.gotoHome = [this] { screen->ShowViews(); };
    GoHome();
  }
  void AddInterface(RectTransform& canvas) override { screen = AddGamePlayScreen(canvas).screen; }

  static QRemote& Remote() { return quorix::QuorixConfig::Instance<QRemote>(); }
  static void GiveFood(int amount) { GameSignal::Battle().OnRewardFoodByAds.Dispatch(amount); }
  /// The catalogue's first row of that type.
  static const AirDropBuffInfo& Buff(AirDropBuffType type) {
    return *std::ranges::find(AirDropBuffStatsData::GetInstance().buffInfos, type,
                              &AirDropBuffInfo::buffType);
  }

  void GoHome() {
    screen->ShowViews();
    game.Wait(POPUP_TIME);
  }
  void TapAndWait(std::string_view control) {
    game.Tap(control);
    game.Wait(POPUP_TIME);
  }
  void Fight() { TapAndWait("GamePlayScreen.battleBtn"); }
  void Leave() {
    TapAndWait("GamePlayScreen.exitBattle");
    TapAndWait("ExitBattlePopup.yesBtn");
  }
  /// Ends the running battle by that team's crystal, and waits for the result.
  void Lose(TeamId team) {
    FellCrystal(team);
    game.Wait(RESULT_DELAY + POPUP_TIME);
  }
  /// As a player comes to the dungeon, after a campaign battle whose result popup is now ready;
  /// returns once the boss is on the field.
  void EnterDungeonAfterABattle() {
    Fight();
    Lose(TeamId::Enemy);
    CollectResult();
    ChooseDifficultyPopup::OpenViewAsync();
    game.Wait(POPUP_TIME);
    TapAndWait("ChooseDifficultyPopup.battleBtn");
    ASSERT_TRUE(game.WaitUntil([] { return !Units(TeamId::Enemy).empty(); }));
  }
  /// Taps, and the dungeon's boss dies before the next frame.
  void TapAsTheBossDies(std::string_view control) {
    game.Tap(control);
    Kill(*Units(TeamId::Enemy).front());
    game.Wait(POPUP_TIME);
  }
  void WatchAd() {
    game.Wait(LocalAd::DURATION + POPUP_TIME);
    TapAndWait("LocalAd.close");
  }
  void SkipAd() {
    game.Wait(POPUP_TIME);
    TapAndWait("LocalAd.skip");
  }

  bool IsHome() const { return !Battle().isBattle && game.CanTap("GamePlayScreen.battleBtn"); }
  /// The placements of the ads shown so far.
  std::vector<std::string> Ads() const {
    std::vector<std::string> placements;
    for (const Json& line : game.Outbox("ads")) {
      if (line["params"].contains("placement")) placements.push_back(line["params"]["placement"]);
    }
    return placements;
  }
  std::vector<Json> Events(const std::string& name) const {
    std::vector<Json> parameters;
    for (const Json& line : game.Outbox("analytics")) {
      if (line["name"] == name) parameters.push_back(line["params"]);
    }
    return parameters;
  }

  Ref<GamePlayScreen> screen;
  std::vector<std::string> lobbyCalls;
};
