/*
 * Shows one stone in detail and levels it up. Init fills every view from the stone and keeps a
 * pointer to it, which upgrading and closing both dereference, so it must run before either. After
 * an upgrade the popup fills itself again and signals the change, which refreshes the stone's cell
 * in the collection.
 */
#include "lobby/stones/stone_detail_popup.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "lobby/effects/reveal_effect.h"
#include "model/stones/sprite_loaders.h"
#include "model/stones/stone_item.h"

void StoneDetailPopup::Start() {
  outBtnClose->onClick.AddListener(this, &StoneDetailPopup::ClosePopup);
  closeBtn->onClick.AddListener(this, &StoneDetailPopup::ClosePopup);
  upgradeBtn->onClick.AddListener(this, &StoneDetailPopup::Upgrade);
}

void StoneDetailPopup::Init(StoneItem& stone) {
  _data = &stone;
  const SpriteLoaders& looks = SpriteLoaders::GetInstance();
  stoneBgIconImg->SetSprite(looks.GetRarityBg(stone.rarityType));
  stoneIconImg->SetSprite(stone.stoneIcon);
  miniIconIm->SetSprite(MiniIconOf(stone, miniIconSprites));
  rarityTxt->SetText(RarityName(stone.rarityType));
  rarityTxt->SetColor(looks.GetOutlineColor(stone.rarityType));

  const PlayerStoneInfo& info = stone.PlayerInfo();
  const bool hasCopies = info.currentAmount >= info.NextExp();
  ShowStoneLevel(info, *currentLevelTxt, *currentAmountTxt, *processLvImg);
  EffectCanUpdate(hasCopies);
  // This cover is also the state that Upgrade checks, so the two cannot disagree.
  upgradeBtnDisable->SetActive(!hasCopies);

  stoneNameTxt->SetText(stone.stoneName);
  stoneDescriptionTxt->SetText(stone.Description());
  stoneDescriptionTalk->SetText(stone.stoneDescription);
}

void StoneDetailPopup::Upgrade() {
  if (upgradeBtnDisable->IsActive()) return;
  AudioManager::Instance().PlayAudio(AudioType::GachaNormal);
  _data->Upgrade();
  // Closing leaves the effect's node inactive, so it is activated before the clip is played.
  animUpgrade->GetNode().SetActive(true);
  animUpgrade->Play(RevealClip(RevealStrength::Grand));
  // Runs after the upgrade to read the new level and amount, and covers the button again if the
  // remaining copies are too few for another level.
  Init(*_data);
  GameSignal::UI().OnUpdateStoneItem.Dispatch(*_data);
}

void StoneDetailPopup::EffectCanUpdate(bool canUpdate) {
  ShowLevelUpHint(*iconLeveUp, _action, canUpdate);
}

void StoneDetailPopup::ClosePopup() {
  Close();
  _action.Kill();
  GameSignal::UI().OnUpdateStoneItem.Dispatch(*_data);
  // Keeps the effect of an earlier upgrade from showing at the next opening.
  animUpgrade->GetNode().SetActive(false);
}
