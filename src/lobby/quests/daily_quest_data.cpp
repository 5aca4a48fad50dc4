/*
 * Draws the day's chain of quests and keeps one of them current. CurrentQuest starts a quest on
 * demand from the saved record, and the quest then counts by itself until ClaimQuest stops it,
 * moves the record on, pays and starts the next. The catalogue owns the quests for good; the
 * current one is just a pointer into it.
 */
#include "lobby/quests/daily_quest_data.h"

#include <array>

#include "framework/extensions/list_extensions.h"
#include "framework/time/game_time.h"
#include "lobby/quests/quest_file.h"
#include "lobby/quests/quest_kinds.h"
#include "platform/json/json_record.h"

namespace {

constexpr int CHAIN_LENGTH = 5;
constexpr int EVERYDAY_QUEST = 0;
constexpr std::array COMMON_QUESTS{1, 2, 3, 4, 5};
constexpr std::array HARD_QUESTS{6, 7};

// PerRun is asked by type, so each signal has a type of its own.
struct UpdateSignal : TypedSignal<BaseDailyQuest&> {};
struct CompleteSignal : TypedSignal<> {};

std::unique_ptr<BaseDailyQuest> MakeQuest(const QuestEntry& entry) {
  switch (*entry.kind) {
    case QuestKind::CollectCoin:
      return std::make_unique<CollectCoinQuest>();
    case QuestKind::DefeatEnemy:
      return std::make_unique<DefeatEnemyQuest>();
    case QuestKind::ProduceFood:
      return std::make_unique<ProduceFoodQuest>();
    case QuestKind::WatchAds:
      return std::make_unique<WatchAdsQuest>();
    case QuestKind::SpawnUnit:
      // Leaves the switch because this kind alone takes more fields from the entry.
      break;
  }
  auto quest = std::make_unique<SpawnUnitQuest>();
  quest->isAllUnit = entry.isAllUnit;
  quest->tierType = entry.tierType;
  return quest;
}

}  // namespace

TypedSignal<BaseDailyQuest&>& DailyQuestData::OnQuestUpdate() { return PerRun<UpdateSignal>(); }

TypedSignal<>& DailyQuestData::OnCompleteAllQuest() { return PerRun<CompleteSignal>(); }

std::vector<int> DailyQuestData::GenerateQuestForDay() {
  const int hardCount = Random::Range(0, static_cast<int>(HARD_QUESTS.size()) + 1);
  std::vector<int> chain(COMMON_QUESTS.begin(), COMMON_QUESTS.end());
  GameExtension::Shuffle(chain);
  // Makes room for quest 0 and the hard ones. With one hard quest, three common ones stay; quest 0
  // makes four, and quest 6 at the end makes five.
  chain.resize(CHAIN_LENGTH - 1 - hardCount);
  chain.push_back(EVERYDAY_QUEST);
  // Without this second shuffle, quest 0 would always follow the common ones.
  GameExtension::Shuffle(chain);
  chain.insert(chain.end(), HARD_QUESTS.begin(), HARD_QUESTS.begin() + hardCount);
  return chain;
}

PlayerQuestInfo& DailyQuestData::PlayerQuestInfo() {
  if (!_playerQuestInfo) {
    const std::vector<int> chain = GenerateQuestForDay();
    _playerQuestInfo = TimeUtils::GameTime().isFirstSessionInDay
                           ? ::PlayerQuestInfo::CreateNew(chain)
                           : ::PlayerQuestInfo::LoadOrCreate(chain);
  }
  return *_playerQuestInfo;
}

BaseDailyQuest* DailyQuestData::CurrentQuest() {
  ::PlayerQuestInfo& info = PlayerQuestInfo();
  if (!_currentQuest && info.IsHasQuest()) {
    // Set before GenerateByGenesis, which raises OnQuestUpdate: a listener that calls CurrentQuest
    // again then gets this quest instead of starting it a second time.
    _currentQuest = dailyQuests.at(info.questId).get();
    _currentQuest->GenerateByGenesis(info);
    _currentQuest->RegisterHandler();
  }
  return _currentQuest;
}

void DailyQuestData::ClaimQuest() {
  BaseDailyQuest* quest = CurrentQuest();
  if (!quest || !quest->IsCanReward()) return;

  // Stops the old quest from counting on beside the next one. It stays valid for Claim below,
  // since `dailyQuests` owns it.
  quest->UnRegisterHandler();
  _currentQuest = nullptr;
  PlayerQuestInfo().NextQuest();
  quest->Claim();
  // Called for its effect: it starts the next quest, which also tells the listeners.
  CurrentQuest();
}

void DailyQuestData::Load(const CatalogueFile& file) {
  QuestFile content;
  file.Read(content);
  // The highest hard id is 7, so eight entries let every id in a drawn chain be found.
  file.Require(std::ssize(content.dailyQuests) > HARD_QUESTS.back(), "dailyQuests",
               "expected at least eight");
  for (int id = 0; id < std::ssize(content.dailyQuests); ++id) {
    const QuestEntry& entry = content.dailyQuests[id];
    const CatalogueFile place = file.In("dailyQuests", id);
    // Must precede MakeQuest, which reads the kind unchecked.
    place.Require(entry.kind.has_value(), "kind", "is missing");
    place.Require(entry.reward > 0, "reward", "must be positive");

    BaseDailyQuest& quest = *dailyQuests.emplace_back(MakeQuest(entry));
    quest.questId = id;
    quest.reward = entry.reward;
  }
}
