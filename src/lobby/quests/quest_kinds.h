/// The five kinds of quest: what each counts, and how its target grows with the player's age.
#pragma once

#include "lobby/quests/base_daily_quest.h"
#include "model/player/progress_types.h"

class BaseCharacter;
struct GenesisUnit;

/// The coins that fallen units drop.
class CollectCoinQuest : public BaseDailyQuest {
 public:
  void RegisterHandler() override;
  void UnRegisterHandler() override;
  std::string QuestDescription() const override { return Describe("Collect Coin"); }

 private:
  int TargetAt(int age) const override;
  void OnCollectCoin(KRNumber coins) { Count(coins); }
};

class DefeatEnemyQuest : public BaseDailyQuest {
 public:
  void RegisterHandler() override;
  void UnRegisterHandler() override;
  std::string QuestDescription() const override { return Describe("Defeat enemies"); }

 private:
  int TargetAt(int age) const override;
  void OnCharacterDie(BaseCharacter& unit);
};

class ProduceFoodQuest : public BaseDailyQuest {
 public:
  void RegisterHandler() override;
  void UnRegisterHandler() override;
  std::string QuestDescription() const override { return Describe("Produce Food"); }

 private:
  int TargetAt(int age) const override;
  void OnProduceFood() { Count(KRNumber::One()); }
};

/// Units of one tier, or of any.
class SpawnUnitQuest : public BaseDailyQuest {
 public:
  bool isAllUnit = false;
  TierType tierType = TierType::Melee;

  void RegisterHandler() override;
  void UnRegisterHandler() override;
  std::string QuestDescription() const override;

 private:
  int TargetAt(int age) const override;
  void OnSpawnUnit(const GenesisUnit& unit);
};

/// Rewarded ads that were watched to their reward.
class WatchAdsQuest : public BaseDailyQuest {
 public:
  void RegisterHandler() override;
  void UnRegisterHandler() override;
  std::string QuestDescription() const override { return Describe("Watch Ads"); }

 private:
  int TargetAt(int age) const override;
  void OnWatchAdsComplete() { Count(KRNumber::One()); }
};
