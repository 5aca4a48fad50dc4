/*
 * Damages a rich save one entry at a time and plays a short visit from each result, to show that
 * the loss stays within that entry. The save is taken once, a visit from the sound save shows what
 * changes anyway, and each damaged visit is compared with both. A damage function turns one stored
 * text into the texts to try, so the tests differ mainly in the function they pass. Each visit
 * starts from an emptied folder at the same simulated time.
 */
#include <set>

#include "battle/speed/time_controller.h"
#include "framework/storage/damaged_entries.h"
#include "framework/storage/encrypt_utils.h"
#include "framework/storage/local_storage_utils.h"
#include "lobby/navigation/ui_manager.h"
#include "model/player/game_settings_model.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"
#include "platform/platform.h"
#include "play/test_knobs.h"
#include "services/shop/granted_purchases.h"
#include "support/game_test.h"

namespace {

using Texts = std::vector<std::string>;
/// From an entry as it is stored to the damaged entries that are tried in its place.
using Damage = std::function<Texts(const std::string& stored)>;

/// Entries whose keys begin alike are of one kind, and the first stands for them all.
constexpr std::string_view FAMILIES[] = {"stdk_key_", "booster_item_key_", "Tut_", "week"};

/// Losing the date makes it a new day, which renews these.
const std::set<std::string> DAILY_KEYS{"player_key", "watch_ads_count", "watch_gold_count",
                                       "LoginEvent", "p_o_r"};

// A key outside the families is a kind of its own. Of two keys that start with "Tut_", just the
// first one met is returned. The set holds views into the save's keys, so the save must not change
// meanwhile.
Texts KeyOfEachKind(const Preferences& save) {
  Texts keys;
  std::set<std::string_view> kinds;
  for (const auto& [key, value] : save) {
    const auto family = std::ranges::find_if(
        FAMILIES, [&key](std::string_view start) { return key.starts_with(start); });
    if (kinds.insert(family == std::end(FAMILIES) ? key : *family).second) keys.push_back(key);
  }
  return keys;
}

// Collects pointers to the numbers at any depth: {"a":1,"b":[2.5,"x"]} gives those to 1 and 2.5.
// They point into the given JSON, so callers may overwrite the numbers but must not add or remove
// members while using them.
std::vector<Json*> NumbersIn(Json& json) {
  if (json.is_number()) return {&json};
  if (!json.is_structured()) return {};
  std::vector<Json*> numbers;
  for (Json& member : json) std::ranges::copy(NumbersIn(member), std::back_inserter(numbers));
  return numbers;
}

// Replaces a number by one of its own kind, so that an entry is damaged in its values and not in
// its types.
struct Absurdity {
  int whole;
  double fraction;

  Json InPlaceOf(const Json& number) const {
    return number.is_number_float() ? Json(fraction) : Json(whole);
  }
};

// 3e38 still fits a float, whose largest value is about 3.4e38, so the number can be read and has
// to be judged by its size.
constexpr Absurdity HUGE_NUMBERS{std::numeric_limits<int>::max(), 3e38};
constexpr Absurdity NEGATIVE_NUMBERS{std::numeric_limits<int>::min(), -3e38};

Damage InAllFields(Absurdity absurdity) {
  return [absurdity](const std::string& stored) {
    Json entry = ParseJson(EncryptUtils::Decrypt(stored));
    for (Json* number : NumbersIn(entry)) *number = absurdity.InPlaceOf(*number);
    return Texts{EncryptUtils::Encrypt(DumpJson(entry))};
  };
}

/// With all fields absurd, the check of any one hides that another has none.
Damage InOneFieldAtATime(Absurdity absurdity) {
  return [absurdity](const std::string& stored) {
    Json entry = ParseJson(EncryptUtils::Decrypt(stored));
    Texts entries;
    for (Json* number : NumbersIn(entry)) {
      // The old value is put back after each copy, so every copy has a single absurd number. An
      // entry with three numbers gives three trials, and one without numbers gives none.
      const Json sound = std::exchange(*number, absurdity.InPlaceOf(*number));
      entries.push_back(EncryptUtils::Encrypt(DumpJson(entry)));
      *number = sound;
    }
    return entries;
  };
}

class DamagedSaveTest : public GameTest {
 protected:
  DamagedSaveTest() { game.options.seed = TestSeed(); }

  // Runs a visit for each damaged text of each kind of entry, and expects the other entries to
  // survive and no exception to be logged.
  void TryOnEachKindOfEntry(const Damage& damage) {
    StartWithEveryKindOfEntry();
    const Preferences sound = Stored();
    std::vector<std::array<std::string, 2>> trials;
    for (const std::string& key : KeyOfEachKind(sound)) {
      for (const std::string& entry : damage(sound.at(key))) trials.push_back({key, entry});
    }
    // Quitting stores the simulated time in the options, so the time of the save can be read only
    // after it.
    game.Quit();
    _savedAt = game.options.unixMillis;

    // The visit from the sound save is the yardstick for entries that change without any damage.
    const Preferences usual = PlayFrom(sound);
    for (const auto& [key, entry] : trials) {
      SCOPED_TRACE(key + " holds " + Readable(entry));
      Preferences damaged = sound;
      damaged[key] = entry;
      try {
        ExpectOthersUntouched(PlayFrom(damaged), key, sound, usual);
      } catch (const DriverError& error) {
        // A visit that gets stuck counts as a failure of its own trial, and the remaining trials
        // still run.
        ADD_FAILURE() << error.what();
      }
      for (const LogLine& line : log.Lines()) EXPECT_NE(line.type, LogType::Exception) << line.text;
      log.Clear();
    }
  }

 private:
  // A kind of entry that is not in the save gets no trial, so this changes currencies, stones,
  // settings and purchases to have them stored.
  void StartWithEveryKindOfEntry() {
    StartAsVeteran([] {
      SetCoins(1234);
      SetGems(567);
      GachaData::GetInstance().GachaWithoutGroup(10);
      StoneData::GetInstance().stoneItems.front().AddItem(3);
      GrantedPurchases::Add("an earlier purchase");
      GameSettingsModel& settings = GameSettingsModel::Instance();
      settings.isSoundOn.SetValue(false);
      settings.isVibrateOn.SetValue(false);
      settings.gameUnlockSpeedUp.SetValue(1.5f);
      settings.todayShownRate.SetValue(1);
      settings.userRated.SetValue(true);
    });
    OpenTab(UIManager::SHOP);
    Tap("ShopItem.iapBtn#1");
    Tap("LocalStore.buy");
    LookAround();
  }

  /// Most entries are read only when something needs them.
  void LookAround() {
    for (const int tab : {UIManager::UPGRADES, UIManager::STONES, UIManager::SHOP,
                          UIManager::DUNGEONS, UIManager::HOME}) {
      TapIfUnlocked(fmt::format("UIManager.tabs#{}", tab));
    }
    // This tap is unconditional: a damaged entry must not keep the player from starting a battle,
    // and if it does, the error ends the visit.
    game.Tap("GamePlayScreen.battleBtn");
    game.Wait(5);
    TapIfUnlocked("UnitSpawnItemUI.spawnBtn#0");
    game.Wait(1);
    for (auto& [type, purse] : PlayerModel::Instance().PlayerCurrencies()) {
      EXPECT_GE(purse.Value().currentValue, 0) << purse.Key();
    }
    EXPECT_GE(PlayerModel::PlayerBattleCount().Value(), 0);
    // A damaged speed-up must not reach the game as an absurd speed.
    EXPECT_LT(TimeController::GameSpeed(), 100);
  }

  // Damage may cost the player an unlocked feature, so a control out of reach is passed over.
  void TapIfUnlocked(const std::string& control) {
    if (game.CanTap(control)) game.Tap(control);
  }

  /// The save as it is after a short visit.
  Preferences PlayFrom(const Preferences& save) {
    // The former game has to be closed before its folder is emptied, also when its visit was cut
    // short by an error.
    game.Quit();
    std::filesystem::remove_all(dataDir.Path());
    std::filesystem::create_directory(dataDir.Path());
    PreferenceFile(dataDir.Path() / "prefs.db").Write({save.begin(), save.end()});
    // Quitting has just moved this time on to the end of the former visit. Without the reset, each
    // trial would start later than the one before and might fall on another day.
    game.options.unixMillis = _savedAt;
    game.Start();
    ReachLobby();
    LookAround();
    return Stored();
  }

  // Compares the save after a damaged visit with the sound one, leaving out the damaged entry
  // itself and, when the date was lost, the daily ones.
  static void ExpectOthersUntouched(const Preferences& after, const std::string& damagedKey,
                                    const Preferences& sound, const Preferences& usual) {
    for (const auto& [key, value] : sound) {
      if (key == damagedKey || (damagedKey == "gameTime" && DAILY_KEYS.contains(key))) continue;
      // Stops here when a key is missing, because the lookup further down would throw.
      ASSERT_TRUE(after.contains(key)) << key << " is gone";
      EXPECT_FALSE(after.contains(key + std::string(DAMAGED_SUFFIX))) << key;
      // If the sound visit turned a count of 3 into 4, its value proves nothing here. Such an
      // entry must still exist and must not have been set aside.
      const bool changesAtEveryVisit = usual.at(key) != value;
      if (changesAtEveryVisit) continue;
      EXPECT_EQ(Readable(after.at(key)), Readable(value)) << key;
    }
  }

  // Reads from the running game, so it has to be called before quitting; the returned copy
  // outlives the run.
  static Preferences Stored() {
    const PreferenceStore& prefs = Runtime::Host().prefs;
    Preferences save;
    for (const std::string& key : prefs.Keys()) save[key] = *prefs.Get(key);
    return save;
  }

  static std::string Readable(const std::string& stored) {
    try {
      return EncryptUtils::Decrypt(stored);
    } catch (const StorageError&) {
      // Text that cannot be decrypted is shown as it is stored, which lets garbled entries appear
      // in traces and comparisons.
      return stored;
    }
  }

  std::int64_t _savedAt = 0;  // Unix milliseconds
};

TEST_F(DamagedSaveTest, ATruncatedEntryCostsNoOther) {
  TryOnEachKindOfEntry([](const std::string& stored) {
    const std::string text = EncryptUtils::Decrypt(stored);
    // The text is cut before it is encrypted again, so decryption succeeds and the parser meets
    // the damage: {"a":12} becomes {"a".
    return Texts{EncryptUtils::Encrypt(text.substr(0, text.size() / 2))};
  });
}

TEST_F(DamagedSaveTest, AGarbledEntryCostsNoOther) {
  TryOnEachKindOfEntry([](std::string stored) {
    // Moves the first character to the end, so "abcd" becomes "bcda". Here the stored form itself
    // is damaged, with its length and characters kept.
    std::ranges::rotate(stored, stored.begin() + 1);
    return Texts{stored};
  });
}

TEST_F(DamagedSaveTest, AnEntryOfHugeNumbersCostsNoOther) {
  TryOnEachKindOfEntry(InAllFields(HUGE_NUMBERS));
}

TEST_F(DamagedSaveTest, ASpeedUpThatCouldNeverRunOutIsSetAside) {
  StartAsNewPlayer();
  // The sound entry goes first, while there is no set-aside copy yet that could spoil its check
  // for "none".
  for (const auto& [stored, isDamaged] :
       {std::pair{R"({"timeCounter":1200.0,"isX2Speed":false})", false},
        {R"({"timeCounter":1e12,"isX2Speed":true})", true}}) {
    SCOPED_TRACE(stored);
    LocalStorageUtils::SetString(TimeController::Key(), stored);
    Restart();
    // The sound entry keeps its 1.5, whereas the damaged one falls back to normal speed although
    // it asks for the double one.
    EXPECT_EQ(TimeController::GameSpeed(), isDamaged ? 1 : 1.5f);
    const std::string setAside = fmt::format("{}{}", TimeController::Key(), DAMAGED_SUFFIX);
    EXPECT_EQ(LocalStorageUtils::FindString(setAside).value_or("none"),
              isDamaged ? stored : "none");
  }
}

using LongDamagedSaveTest = DamagedSaveTest;

TEST_F(LongDamagedSaveTest, OneHugeNumberCostsNoOtherEntry) {
  TryOnEachKindOfEntry(InOneFieldAtATime(HUGE_NUMBERS));
}

TEST_F(LongDamagedSaveTest, OneNegativeNumberCostsNoOtherEntry) {
  TryOnEachKindOfEntry(InOneFieldAtATime(NEGATIVE_NUMBERS));
}

}  // namespace
