/// One revealed stone of a summon, and the arrangement of such slots.
#pragma once

#include "engine/ui/layout_group.h"
#include "lobby/stones/stone_tile.h"

class ClipPlayer;
class StoneDropItem;

class GachaStoneItem : public Component {
 public:
  Ref<Image> imgBackground;
  Ref<Image> imgAvatar;
  /// The light around a rare stone.
  Ref<Image> outline;
  Ref<ClipPlayer> anim;
  Ref<Node> newIcon;
  Ref<Image> miniIconIm;
  MiniIconSprites miniIconSprites;

  /// Fills the slot and plays the reveal that the stone deserves.
  void UpdateItem(const StoneDropItem& item);
  /// The clips bring no sounds of their own.
  void PlaySfx(int /*sound*/) {}
};

/// Sets slots in centred rows of three and four by turns. It knows how many are coming, so a slot
/// stays where it has appeared; a single one is shown large.
class GachaSlotLayout : public LayoutGroup {
 public:
  static constexpr float PITCH = 250;

  int slotCount = 0;

  void Arrange() override;
};
