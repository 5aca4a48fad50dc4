/// The offer of an air drop: one of two common buffs for nothing, the rare one for an ad, or all
/// three for an ad. The game stands still from the end of its opening until it closes. Once the
/// battle has its result, nothing can be claimed and no ad is shown.
#pragma once

#include <functional>
#include <vector>

#include "battle/air_drops/air_drop_buff_info.h"
#include "framework/time/game_pause.h"
#include "framework/views/ui_popup.h"

class Button;
class Image;
class Text;

class AirDropBuffItem : public Component {
 public:
  Ref<Image> buffIm;
  Ref<Image> buffTierIm;
  Ref<Text> buffCountTxt;
  Ref<Text> effectTxt;
  Ref<Button> claimNormalBtn;
  Ref<Button> claimAdsBtn;

  /// `onClaim` is given the row's `buffIndex`.
  void ShowViews(const AirDropBuffInfo& row, std::function<void(int)> onClaim);

 private:
  void Start() override;
  void Claim() const { _onClaim(_index); }

  std::function<void(int)> _onClaim;
  int _index = 0;
};

class AirDropPopup : public UIPopup<AirDropPopup> {
 public:
  std::vector<Ref<AirDropBuffItem>> items;
  Ref<Button> claimAllBtn;
  Ref<Button> closeBtn;

  /// One row for each item, the rare one last. An offer that comes up once the battle has its
  /// result is lost, and the popup closes.
  void ShowViews(AirDropBuffs buffs);
  void OnClaim(int buffIndex);
  void ClaimAll();

  /// The offer is lost unless it was claimed.
  void OnClose(std::function<void()> onComplete) override;

 private:
  void Start() override;

  /// Unclaimed, and the battle still undecided.
  bool IsOnOffer() const;
  void ClaimAfterAd(const std::string& placement, std::vector<int> indices, std::string event);
  void Claim(const std::vector<int>& indices, const std::string& event);

  AirDropBuffs _buffs;
  GamePause _pause;
  /// Claimed or lost: nothing is on offer.
  bool _claimed = true;
  /// Tells an ad that was asked for an earlier offer from one for this offer.
  unsigned _offerNumber = 0;
};

void LayOutAirDropPopup(AirDropPopup& popup);
