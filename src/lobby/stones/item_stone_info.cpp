/*
 * Fills the cells of the stone collection and opens the details of a clicked stone. A row hands
 * its slice of the list to its cells, and each cell keeps a pointer to a stone it does not own.
 * While enabled, a cell listens for stone updates and refills itself when the id matches its own.
 */
#include "lobby/stones/item_stone_info.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "lobby/stones/stone_detail_popup.h"
#include "model/stones/sprite_loaders.h"
#include "model/stones/stone_item.h"

void ItemStoneInfo::Start() {
  Ref(GetNode().Get<Button>())->onClick.AddListener(this, &ItemStoneInfo::ShowDetails);
}

void ItemStoneInfo::OnEnable() {
  GameSignal::UI().OnUpdateStoneItem.AddListener(this, &ItemStoneInfo::OnUpdateItem);
}

void ItemStoneInfo::OnDisable() {
  GameSignal::UI().OnUpdateStoneItem.RemoveListeners(this);
  _action.Kill();
}

void ItemStoneInfo::SetData(StoneItem* stone) {
  _data = stone;
  // Comes before the early return, so that a reused cell is hidden for null and shown again for
  // its next stone.
  GetNode().SetActive(stone != nullptr);
  if (!stone) return;

  const PlayerStoneInfo& info = stone->PlayerInfo();
  stoneBgImg->SetSprite(SpriteLoaders::GetInstance().GetRarityBg(stone->rarityType));
  stoneIconImg->SetSprite(stone->stoneIcon);
  ShowStoneLevel(info, *currentLevelTxt, *currentAmountTxt, *processLvImg);
  // Having exactly the needed amount counts: 5 copies of 5 show the hint.
  EffectCanUpdate(info.currentAmount >= info.NextExp());
  miniIconIm->SetSprite(MiniIconOf(*stone, miniIconSprites));
}

void ItemStoneInfo::OnUpdateItem(StoneItem& stone) {
  if (_data && _data->stoneId == stone.stoneId) SetData(&stone);
}

void ItemStoneInfo::EffectCanUpdate(bool canUpdate) {
  ShowLevelUpHint(*iconLeveup, _action, canUpdate);
}

void ItemStoneInfo::ShowDetails() {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  // The pointer is copied into the callback, so the popup gets the clicked stone even if the cell
  // is given another one before it opens.
  StoneDetailPopup::OpenViewAsync([stone = _data](StoneDetailPopup& popup) { popup.Init(*stone); });
}

void GroupRowItemStone::SetData(const std::vector<StoneItem*>& stones, int startingIndex) {
  for (int cell = 0; cell < CELLS; ++cell) {
    const int index = startingIndex + cell;
    // With 6 stones and a start of 4, the first two cells get stones 4 and 5 and the other two get
    // null.
    rowCellViews[cell]->SetData(index < std::ssize(stones) ? stones[index] : nullptr);
  }
}
