/// The card of one unit: for sale while it is locked, and afterwards a display of its damage and
/// health, which count up when they have grown since the card was last filled.
#pragma once

#include <array>

#include "engine/core/typed_signal.h"
#include "lobby/buffs/stat_figures.h"
#include "model/ages/genesis_data.h"

class Button;
class ClipPlayer;
class CustomSelectButton;
class Image;
class Text;

class UnitUnlockItem : public StatFigures {
 public:
  Ref<CustomSelectButton> unlockBtn;
  Ref<Button> infoBtn;
  Ref<Image> iconUnit;
  Ref<Text> priceTxt;
  Ref<Text> unitNameTxt;
  Ref<Image> frameIm;
  /// Unlocked, and locked.
  std::array<Sprite, 2> frameSprites;
  /// Damage, and health.
  std::array<Ref<Text>, 2> unitStatInfos;
  Ref<ClipPlayer> unlockAnim;
  TypedSignal<> onUnlock;

  /// The factor that the player's stones and boosters put on damage or health.
  static float BuffOf(CharacterStatType stat);
  /// Damage or health, with that factor.
  static KRNumber GetUnitStatInfo(const GenesisUnit& unit, CharacterStatType stat);

  /// `unit` is the catalogue's.
  void ShowViews(const GenesisUnit& unit, TierType type);
  void UnlockUnit();
  void ShowComparePopup();
  void ShowTweenView(Text& txt, Tween& tween, float last, float next, bool isAtk);
  void OnValueChange(KRNumber value);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowStats();

  const GenesisUnit* _unit = nullptr;
  TierType _type = TierType::Melee;
  bool _isUnlocked = false;
  bool _isFirstOpen = true;
};
