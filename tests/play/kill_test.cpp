// CRYSTALFRONT_KILLS sets the number of kills in each test.

#include <chrono>
#include <thread>

#include "engine/core/random.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "local/store/local_store_account.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"
#include "platform/storage/preference_file.h"
#include "play/driver_process.h"
#include "play/test_knobs.h"
#include "services/shop/shop_data.h"
#include "support/game_test.h"

namespace {

using Commands = std::vector<std::string>;

constexpr int FIRST_GEMS = 5000;
constexpr int LONGEST_DELAY = 3000;  // microseconds from sending a command to the kill

/// Each tap, and the seconds that the screen needs after it. A tap takes several commands, so that
/// the kills crowd round the frames in which something is paid.
Commands Taps(std::initializer_list<std::pair<const char*, double>> tapsAndWaits) {
  // Each pair becomes four commands, so six taps give 24 places for a kill, three in four of them
  // at the tap itself.
  Commands commands;
  for (const auto& [control, seconds] : tapsAndWaits) {
    commands.insert(commands.end(), {fmt::format("press {}", control), "release", "wait 0.05",
                                     fmt::format("wait {}", seconds)});
  }
  return commands;
}

/// What the player's stones cost, given that fewer than ten were summoned singly.
int GemsPaidForStones() {
  int stones = 0;
  for (const StoneItem& stone : StoneData::GetInstance().stoneItems) {
    stones += stone.PlayerInfo().currentLevel + stone.PlayerInfo().currentAmount;
  }
  GachaData& gacha = GachaData::GetInstance();
  // The experience total must agree with the stones themselves, so a summon that was saved by half
  // fails here.
  EXPECT_EQ(gacha.PlayerInfo().totalExp, stones);
  // 21 stones count as two tens and one single: 21 / 10 = 2 and 21 % 10 = 1. Ten singles would be
  // priced as one ten, hence the condition above.
  return stones / 10 * gacha.gachaPrices.at(10) + stones % 10 * gacha.gachaPrices.at(1);
}

/// By the store's own books, and the count of ads watched.
int GemsDueFromShop() {
  const LocalStoreAccount account = LocalStoreAccount::Load();
  // A purchase still unconfirmed after the restart was paid for but not finished, and fails here.
  EXPECT_THAT(account.unconfirmed, testing::IsEmpty());
  const std::vector<ShopPackInfo>& packs = ShopData::Instance().packInfos;
  return ShopData::PlayerWatchAdsCount() * packs[0].packReward.gemReward +
         account.paymentCount * packs[1].packReward.gemReward;
}

int GemsDueFromClaims() {
  const DailyRewardInfo& today = DailyRewardData::GetInstance().GetDailyRewardInfo(0, 0);
  // Counts only what the save marks as claimed, so a reward that is not marked must not have been
  // paid either.
  int gems = today.isRewarded ? today.rewardCount : 0;
  OnlineRewardData& online = OnlineRewardData::GetInstance();
  for (const int step : online.PlayerOnlineReward().claimedRewards) {
    gems += online.OnlineSteps().at(step).gemReward;
  }
  return gems;
}

// Plays the same commands from the same save again and again, kills the driver at a random point
// of them, and balances the gems against what the save says was bought, claimed and summoned.
class LongKillTest : public GameTest {
 protected:
  void SetUp() override {
    StartAsVeteran([] {
      SetGems(FIRST_GEMS);
      PlayerOnlineReward& online = OnlineRewardData::GetInstance().PlayerOnlineReward();
      // The online time already reaches the last step, so the reward test can claim without
      // waiting for it.
      online.currentOnlineSecond = OnlineRewardData::GetInstance().OnlineSteps().back().Second();
      online.Save();
    });
    // Quit comes before the copy, so that the copy holds a finished save.
    game.Quit();
    std::filesystem::copy(dataDir.Path(), _scratch.Path() / "save");
    _savedAt = game.options.unixMillis;
  }

  /// `allDone` is the change in gems that all of the commands make.
  void KillDuring(const Commands& commands, int allDone) {
    // With the 24 commands of the summons test, "pause" has index 24 and "see" 25. Everything up
    // to the pause is answered before the kill falls on "see", so this first run must show the
    // full change.
    Commands saved = commands;
    saved.insert(saved.end(), {"pause", "see"});
    PlayAndKill(saved, std::ssize(saved) - 1);
    EXPECT_NEAR(Gems(), FIRST_GEMS + allDone, 0.1) << "a pause puts everything on the disk";

    // Ends at the first failure, whose trace names the seed and the command.
    for (int kills = Knob("CRYSTALFRONT_KILLS", 50); kills > 0 && !HasFailure(); --kills) {
      PlayAndKill(commands, _random.Range(0, static_cast<int>(commands.size())));
    }
  }

 private:
  /// Kills the game during the command of that index, starts it again and checks its books.
  void PlayAndKill(const Commands& commands, int last) {
    SCOPED_TRACE(fmt::format("seed {}, killed during command {}", TestSeed(), last));
    // The game in this process and the driver share one directory, so the game has to quit before
    // the files are replaced and the driver starts. Each run gets the same save and clock but a
    // new seed.
    game.Quit();
    std::filesystem::remove_all(dataDir.Path());
    std::filesystem::copy(_scratch.Path() / "save", dataDir.Path());
    game.options.seed = _random.Bits();
    game.options.unixMillis = _savedAt;

    const std::filesystem::path logFile = _scratch.Path() / "driver.log";
    try {
      DriverProcess process(game.options, logFile);
      Run(process, "wait 5");
      for (int index = 0; index < last; ++index) Run(process, commands[index]);
      // Sent without reading the answer, so that the kill can fall while the driver is still
      // working on the command.
      process.Send(commands[last]);
      std::this_thread::sleep_for(std::chrono::microseconds(_random.Range(0, LONGEST_DELAY)));
      // A driver that crashed by itself must not pass for a killed one.
      if (!process.Kill()) throw DriverError("the driver ended before it was killed");
    } catch (const DriverError& error) {
      ADD_FAILURE() << error.what() << "\n" << ReadFile(logFile).value_or("");
    }

    Restart(/*secondsAway=*/60);
    EXPECT_EQ(log.Count("damaged"), 0);
    // Holds for both outcomes of a payment cut short: a single summon leaves 5000 gems and no
    // stone, or 4900 gems and one stone. 4900 gems without the stone fail, and so does a stone for
    // nothing.
    EXPECT_NEAR(Gems(), FIRST_GEMS + GemsDueFromShop() + GemsDueFromClaims() - GemsPaidForStones(),
                0.1);
  }

  static void Run(const DriverProcess& process, const std::string& command) {
    process.Send(command);
    // Waiting here means that each earlier command is finished before the next is sent.
    const Json answer = process.NextAnswer();
    if (answer.contains("error")) throw DriverError(command + ": " + DumpJson(answer));
  }

  TempDir _scratch;
  std::int64_t _savedAt = 0;  // Unix milliseconds
  RandomSource _random{static_cast<std::uint64_t>(TestSeed())};
};

using KillTest = GameTest;

TEST_F(KillTest, AWinKilledBeforeItsResultIsShownKeepsItsPlaceInTheBattleCount) {
  constexpr int LONGEST_BATTLE = 240;  // looks, half a second apart
  constexpr int DISK_LOOKS = 500;      // 10 ms apart
  StartAsVeteran();
  const int battles = PlayerModel::PlayerBattleCount().Value();
  game.Quit();
  // As the disk has it, enciphered. Nothing but the end of a battle writes it.
  const auto storedCount = [this] {
    const Preferences saved = PreferenceFile(game.options.dataDir / "prefs.db").ReadAll();
    const auto count = saved.find("p_battle_c");
    return count == saved.end() ? std::string() : count->second;
  };
  const std::string countBefore = storedCount();
  TempDir scratch;
  DriverProcess process(game.options, scratch.Path() / "driver.log");
  // Does not look for errors, unlike Run, so a tap on a card that cannot be tapped yet is just
  // passed over.
  const auto answer = [&process](const std::string& command) {
    process.Send(command);
    return process.NextAnswer();
  };
  answer("wait 5");
  answer("tap GamePlayScreen.battleBtn");
  const auto crystalsStanding = [&answer] {
    const Json texts = answer("see").at("texts");
    return std::ranges::count_if(texts, [](const Json& text) {
      return text.at("name").get<std::string>().starts_with("HealthBar.txtCurrentHealth");
    });
  };
  // Two health texts mean that both crystals stand. 240 looks half a second apart end the fight
  // after 120 s of play.
  for (int look = 0; look < LONGEST_BATTLE && crystalsStanding() == 2; ++look) {
    answer("tap UnitSpawnItemUI.spawnBtn#0");
    answer("wait 0.5");
  }
  ASSERT_THAT(answer("see").at("popups"), testing::IsEmpty()) << "the result is not shown yet";
  // The frame of the fall reaches the disk a moment later, on the save's own thread. The game
  // stands still meanwhile, since it steps only when told to.
  const auto isCountSaved = [&] {
    try {
      return storedCount() != countBefore;
    } catch (const std::exception&) {
      return false;  // busy writing
    }
  };
  for (int look = 0; look < DISK_LOOKS && !isCountSaved(); ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(process.Kill());

  game.Start();
  ReachLobby();
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_2);
  EXPECT_EQ(PlayerModel::PlayerBattleCount().Value(), battles + 1);
}

// One single and two tens cost 100 + 2 * 950 = 2000 gems, which leaves 3000 of the 5000.
TEST_F(LongKillTest, SummonsArePaidForAndGrantedOrNeither) {
  KillDuring(Taps({{"UIManager.tabs#2", 0.5},
                   {"StoneScreen.summonBtn_x1", 3},
                   {"GachaResultPopup.outCloseBtn", 0.5},
                   {"StoneScreen.summonBtn_x10", 10},
                   {"GachaResultPopup.outCloseBtn", 0.5},
                   {"StoneScreen.summonBtn_x10", 0.5}}),
             -100 - 2 * 950);
}

TEST_F(LongKillTest, WhatTheStoreWasPaidForArrivesExactlyOnce) {
  KillDuring(Taps({{"UIManager.tabs#3", 0.5},
                   {"ShopItem.iapBtn#1", 0.5},
                   {"LocalStore.buy", 0.5},
                   {"ShopItem.adsBtn#0", 3},
                   {"LocalAd.close", 0.5},
                   {"ShopItem.iapBtn#1", 0.5},
                   {"LocalStore.buy", 0.5}}),
             2 * 200 + 25);
}

TEST_F(LongKillTest, ARewardIsEitherGrantedOrStillThereToClaim) {
  // SetUp has quit the game. It runs here only so that the rewards can be read, and PlayAndKill
  // quits it again before it touches the save.
  game.Start();
  const std::vector<OnlineStep> steps = OnlineRewardData::GetInstance().OnlineSteps();
  const int firstDay = DailyRewardData::GetInstance().GetDailyRewardInfo(0, 0).rewardCount;
  KillDuring(Taps({{"GamePlayScreen.dailyRewardBtn", 0.5},
                   {"DailyRewardItem.claimBtn#0", 0.5},
                   {"DailyRewardPopup.closeBtn", 0.5},
                   {"OnlineRewardButton.onlineBtn", 0.5},
                   {"OnlineRewardItem.claimBtn#0", 0},
                   {"OnlineRewardItem.claimBtn#1", 0},
                   {"OnlineRewardItem.claimBtn#2", 0}}),
             firstDay + steps[0].gemReward + steps[1].gemReward + steps[2].gemReward);
}

}  // namespace
