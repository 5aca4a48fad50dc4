/*
 * Dresses a slot for its stone and works out where the slots stand. The rarity and the isNeedShake
 * flag choose the glow, the reveal clip, the sound and the tag. The layout turns a slot's index
 * into a row and a place in it, counted in pitches from the middle of the block, and shrinks the
 * block when its rows are too tall for the rect.
 */
#include "lobby/stones/gacha_stone_item.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "lobby/effects/reveal_effect.h"
#include "model/stones/drop_item.h"
#include "model/stones/sprite_loaders.h"

namespace {

constexpr int SHORT_ROW = 3;
// Rows of three and four repeat every seven slots.
constexpr int PAIR_OF_ROWS = 2 * SHORT_ROW + 1;
constexpr float SINGLE_SCALE = 1.9f;
/// Leaves room below for the stone's description.
constexpr Vec2 SINGLE_POSITION{0, 150};

RevealStrength StrengthOf(const StoneDropItem& item) {
  switch (item.RarityType()) {
    case StoneRarityType::UnCommon:
    case StoneRarityType::Rare:
      return item.isNeedShake ? RevealStrength::Grand : RevealStrength::Plain;
    case StoneRarityType::Epic:
      return RevealStrength::Bright;
    case StoneRarityType::Legend:
      return RevealStrength::Grand;
    case StoneRarityType::God:
      return RevealStrength::Supreme;
    default:
      return RevealStrength::Plain;
  }
}

// Slot 5 is in row 1, since 5 % 7 is at least 3; slot 8 is in row 2, since 8 / 7 * 2 = 2 and 8 % 7
// = 1.
int RowOf(int slot) { return slot / PAIR_OF_ROWS * 2 + (slot % PAIR_OF_ROWS >= SHORT_ROW); }

int FirstSlotOf(int row) { return row / 2 * PAIR_OF_ROWS + row % 2 * SHORT_ROW; }

/// From the middle of the block, in pitches.
Vec2 PlaceOf(int slot, int slotCount) {
  const int row = RowOf(slot);
  const int first = FirstSlotOf(row);
  // The last row may be part full, and is centred on the slots it will have. With five stones,
  // slots 3 and 4 make up row 1 and stand at x -0.5 and 0.5.
  const int last = std::min(FirstSlotOf(row + 1), slotCount) - 1;
  return Vec2(2 * slot - first - last, RowOf(slotCount - 1) - 2 * row) / 2.f;
}

}  // namespace

void GachaStoneItem::UpdateItem(const StoneDropItem& item) {
  const StoneRarityType rarity = item.RarityType();
  imgAvatar->SetSprite(item.DropIcon());
  imgBackground->SetSprite(item.RarityBg());
  outline->GetNode().SetActive(rarity > StoneRarityType::UnCommon);
  outline->SetColor(SpriteLoaders::GetInstance().GetOutlineColor(rarity));

  anim->Play(RevealClip(StrengthOf(item)));
  if (rarity >= StoneRarityType::Epic) AudioManager::Instance().PlayAudio(AudioType::GachaNormal);
  newIcon->SetActive(item.isNeedShake);
  miniIconIm->SetSprite(MiniIconOf(item.Stone(), miniIconSprites));
}

void GachaSlotLayout::Arrange() {
  const bool isSingle = slotCount == 1;
  const float height = PITCH * static_cast<float>(RowOf(slotCount - 1) + 1);
  const float scale = isSingle ? SINGLE_SCALE : std::min(1.f, GetRect().Size().y / height);
  int index = 0;
  for (Node& slot : GetNode().Children()) {
    // Inactive children use up no index, so the visible slots are numbered from 0 in sibling
    // order, which holds because each spawned slot is moved to the end.
    if (!slot.IsActive()) continue;
    slot.SetLocalScale(scale);
    slot.SetLocalPosition(isSingle ? SINGLE_POSITION : PlaceOf(index++, slotCount) * PITCH * scale);
  }
}
