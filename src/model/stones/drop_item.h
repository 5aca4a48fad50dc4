/// The things that a summon or a reward hands out. They are small values, free to copy.
#pragma once

#include <string>

#include "engine/drawing/sprite.h"
#include "model/stones/stone_types.h"

class StoneItem;

class IDropable {
 public:
  virtual ~IDropable() = default;

  virtual Sprite DropIcon() const = 0;
  virtual StoneRarityType RarityType() const = 0;
  virtual int DropCount() const = 0;
  /// Gives the drop to the player.
  virtual void Claim() = 0;
  virtual void ShowInformation() = 0;
};

class BaseDropItem : public IDropable {
 public:
  int dropCount = 0;
  /// The player did not own this before the pull that brought it.
  bool isNeedShake = false;

  virtual int DropItemId() const = 0;
  int DropCount() const override { return dropCount; }
  virtual void SetDropCount(int count) { dropCount = count; }
  /// "x3".
  virtual std::string DropCountToString() const;
  virtual void SetRarityType(StoneRarityType rarity) = 0;
  virtual Sprite RarityBg() const;
  virtual void IncreaseCount(int count) { dropCount += count; }
};

class StoneDropItem : public BaseDropItem {
 public:
  StoneDropItem(StoneItem& stone, int count);

  StoneItem& Stone() const { return *_stone; }

  int DropItemId() const override;
  Sprite DropIcon() const override;
  StoneRarityType RarityType() const override;
  /// The rarity is the stone's own.
  void SetRarityType(StoneRarityType) override {}
  void Claim() override;
  void ShowInformation() override {}

 private:
  StoneItem* _stone;
};
