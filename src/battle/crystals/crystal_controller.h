/// Puts up the two crystals, on the home screen as in battle, and gives them their health when a
/// fight starts. On a narrow screen they move closer together, and units walk slower to match.
#pragma once

#include <string>
#include <vector>

#include "battle/crystals/crystal.h"
#include "framework/singletons/mono_singleton.h"

struct GenesisData;

class CrystalController : public MonoSingleton<CrystalController> {
 public:
  /// The screen that the anchors are placed for.
  float baseWidth = 1080;
  float baseHeight = 1920;
  Ref<Node> spawnPointPlayerCrystal;
  Ref<Node> spawnPointEnemyCrystal;
  Ref<Node> newAgeVfx;  // hides itself

  /// The factor on every walking speed: 1, or less on a screen narrower than the design.
  static float SpeedByResolution();

  /// Their addresses, by age.
  static const std::vector<std::string>& CrystalTemplates();
  /// The player's, then the enemy's.
  const std::vector<Ref<Crystal>>& CurrentCrystals() const { return _currentCrystals; }
  /// Null until it is put up.
  Crystal* PlayerCrystal() const { return CrystalOf(TeamId::Player); }
  Crystal* EnemyCrystal() const { return CrystalOf(TeamId::Enemy); }

  /// Fresh crystals of the player's own age and of the age to be fought next.
  void CreateDefaultCrystal();
  void SpawnPlayerCrystal(int age);
  /// Does nothing in the boss dungeon.
  void SpawnEnemyCrystal(int age);
  void SpawnPlayerCrystalWithEvolveAge(int /*age*/) { CreateDefaultCrystal(); }
  /// Takes the place of that team's crystal, which is destroyed.
  void AddCrystals(Crystal& crystal, TeamId team);

  void StartFight();
  static KRNumber GetBaseHealthPlayerCrystal();
  void GenerateSpawnPosByPosition();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Crystal* CrystalOf(TeamId team) const;
  Crystal& PutUp(int age, TeamId team, Node& anchor);
  void GreetNewAge(int age);

  std::vector<Ref<Crystal>> _currentCrystals;
  const GenesisData* _enemyGenesis = nullptr;  // the catalogue's
  bool _isGeneratePos = false;
  std::vector<int> _spawnVfxAges;  // greeted in this run
};
