/// A quest of the catalogue. While it is the current one it listens to the game itself, so it goes
/// on counting when its widget is hidden.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/numbers/kr_number.h"

struct PlayerQuestInfo;

class BaseDailyQuest : public Object {
 public:
  int questId = 0;
  KRNumber valueToComplete;
  int reward = 0;  // gems
  bool isRewarded = false;
  KRNumber currentProgress;

  /// Takes up the progress in `playerQuest`, towards the target for the player's present age.
  virtual void GenerateByGenesis(PlayerQuestInfo& playerQuest);
  /// Listens once, however often it is called.
  virtual void RegisterHandler() = 0;
  virtual void UnRegisterHandler() = 0;
  virtual std::string QuestDescription() const = 0;

  bool IsCanReward() const { return !isRewarded && valueToComplete <= currentProgress; }
  /// Only pays; `DailyQuestData::ClaimQuest` also checks, and moves the chain on.
  void Claim();
  void Save();

 protected:
  /// `age` is the index of the unlocked age.
  virtual int TargetAt(int age) const = 0;

  /// A complete quest counts no further.
  void Count(KRNumber amount);
  /// The task, and the progress on a second line.
  std::string Describe(std::string_view task) const;

 private:
  PlayerQuestInfo* _playerQuest = nullptr;
};
