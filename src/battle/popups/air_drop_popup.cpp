/*
 * Shows the buffs of an air drop and hands the claimed ones to AirDropBuffStatsData. Each card
 * passes its buffIndex back through a callback to OnClaim, which claims at once or by way of an
 * ad; ClaimAll takes the ad way for the whole offer. Both ways end in the private Claim, which
 * marks the offer as taken before it closes the popup. IsOnOffer is asked at the press and again
 * when the ad has paid out, since the battle or the offer may have ended between the two.
 */
#include "battle/popups/air_drop_popup.h"

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/control/battle_controller.h"
#include "battle/popups/buff_effect_text.h"
#include "battle/screen/rewarded_ad.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics/firebase_utils.h"

void AirDropBuffItem::Start() {
  claimNormalBtn->onClick.AddListener(this, &AirDropBuffItem::Claim);
  claimAdsBtn->onClick.AddListener(this, &AirDropBuffItem::Claim);
}

void AirDropBuffItem::ShowViews(const AirDropBuffInfo& row, std::function<void(int)> onClaim) {
  _onClaim = std::move(onClaim);
  _index = row.buffIndex;
  buffIm->SetSprite(row.buffIcon);

  const Sprite portrait = row.GetTierSprite();
  buffTierIm->SetSprite(portrait);
  // The portrait has to stay a direct child of its frame, or this would hide some other node.
  buffTierIm->GetNode().Parent()->SetActive(static_cast<bool>(portrait));  // with its frame
  buffCountTxt->SetText(row.GetDescription());
  buffCountTxt->GetNode().SetActive(row.buffType == AirDropBuffType::GainUnit);
  effectTxt->SetText(BuffEffectText(row));

  const bool isFree = row.buffTier == AirDropBuffTier::Tier1;
  claimNormalBtn->GetNode().SetActive(isFree);
  claimAdsBtn->GetNode().SetActive(!isFree);
}

void AirDropPopup::Start() {
  claimAllBtn->onClick.AddListener(this, &AirDropPopup::ClaimAll);
  closeBtn->onClick.AddListener(this, &AirDropPopup::Close);
}

void AirDropPopup::ShowViews(AirDropBuffs buffs) {
  // The first opening waits a frame for the template, in which the battle may have been decided.
  if (!BattleController::IsFighting()) return Close();
  _buffs = std::move(buffs);
  _claimed = false;
  ++_offerNumber;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->ShowViews(_buffs.at(i), [this](int buffIndex) { OnClaim(buffIndex); });
  }
  // The pause is taken only when the opening has finished; OnClose clears this callback, so a
  // popup closed halfway through never takes it.
  Anim().SetStartCompleteCallback([this] { _pause.Take(); });
  FirebaseUtils::LogEventsAPI("air_drop_click");
}

bool AirDropPopup::IsOnOffer() const { return !_claimed && BattleController::IsFighting(); }

void AirDropPopup::OnClaim(int buffIndex) {
  if (!IsOnOffer()) return;
  // The rare row is the last, so its index is the one that costs an ad.
  if (buffIndex == _buffs.back().buffIndex) {
    ClaimAfterAd("rew_air_drop_item", {buffIndex}, "air_drop_ads_claim");
  } else {
    Claim({buffIndex}, "air_drop_normal_claim");
  }
}

void AirDropPopup::ClaimAll() {
  if (!IsOnOffer()) return;
  std::vector<int> indices;
  for (const AirDropBuffInfo& buff : _buffs) indices.push_back(buff.buffIndex);
  ClaimAfterAd("rew_air_drop_all", indices, "air_drop_ads_claim_all");
}

void AirDropPopup::ClaimAfterAd(const std::string& placement, std::vector<int> indices,
                                std::string event) {
  // The number is captured by value: an ad asked for in offer 3 that pays out during offer 4
  // compares 3 with 4 and claims nothing.
  ShowRewardedAd(this, placement, [this, indices, event, offer = _offerNumber] {
    if (IsOnOffer() && offer == _offerNumber) Claim(indices, event);
  });
}

void AirDropPopup::Claim(const std::vector<int>& indices, const std::string& event) {
  _claimed = true;
  AirDropBuffStatsData::GetInstance().AddBuffs(indices);
  Close();
  FirebaseUtils::LogEventsAPI(event);
}

void AirDropPopup::OnClose(std::function<void()> onComplete) {
  // Set for an unclaimed offer too, so that an ad paying out after the close finds nothing to
  // claim.
  _claimed = true;
  Anim().SetStartCompleteCallback(nullptr);
  _pause.Release();
  UIPopup::OnClose(std::move(onComplete));
}
