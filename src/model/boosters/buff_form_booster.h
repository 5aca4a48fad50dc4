/// The bonuses that the boosters give right now, each 0 while its booster is not in use. It also
/// turns every rewarded ad into a VIP card. `SetUpModel` makes the run's one instance, which
/// outlives the scenes; no scene needs its own.
#pragma once

#include "engine/core/typed_signal.h"
#include "framework/singletons/mono_singleton.h"
#include "model/boosters/booster_data.h"

class BuffFormBooster : public MonoSingleton<BuffFormBooster> {
 public:
  /// Raised when a blessing is used and when the VIP level rises.
  static TypedSignal<>& OnUpdateBooster();

  ::BoosterData& BoosterData() const;

  bool IsXFoodFormBlessing() const;
  bool IsXAttackFormBlessing() const;
  bool IsXHpFormBlessing() const;
  bool IsXFormBoosterVip() const;

  /// Food per second.
  float FoodProductionBoosterValue() const;
  float GetFoodFormBooster() const { return FoodProductionBoosterValue(); }
  // Fractions of the stat.
  float AttackBoosterValue() const;
  float HpBoosterValue() const;
  float VipAttackBooster() const;
  float VipHpBooster() const;

  /// The battle calls these as it starts and stops, so blessings spend battle time only.
  void StartUseBlessing();
  void StopUseBlessing();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void AddVipCard();
};
