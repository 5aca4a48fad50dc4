/*
 * Fills each line from its info and the player model whenever the popup is enabled, so the values
 * are those of that moment and don't follow later changes.
 */
#include "lobby/buffs/total_stone_buff_infos_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/buffs/stat_figures.h"
#include "model/player/player_model.h"

void BuffStatViewItem::ShowViews(const StatViewInfo& info) {
  buffNameTxt->SetText(info.statName);
  buffIm->SetSprite(info.buffIcon);
  buffValueTxt->SetText(MultiplierText(PlayerModel::Instance().GetBuffWithStat(info.buffType)));
}

void TotalStoneBuffInfosPopup::Start() {
  outBtnClose->onClick.AddListener(this, &TotalStoneBuffInfosPopup::Close);
  bgClose->onClick.AddListener(this, &TotalStoneBuffInfosPopup::Close);
}

void TotalStoneBuffInfosPopup::ShowOnEnable() {
  // Lines and infos are paired by index. More items than infos would make at() throw.
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->ShowViews(infos.at(i));
}
