/// The VIP booster's card in the booster popup, and the popup that explains it.
#pragma once

#include "framework/views/ui_popup.h"

class BoosterItemVip;
class Button;
class Image;
class Text;

/// What the card and the popup both show.
struct VipSummary {
  Ref<Text> levelText;
  Ref<Text> infoText;
  Ref<Image> fill;
  Ref<Text> processText;

  void ShowSummary(const BoosterItemVip& vip);
  void SetFillProcess(const BoosterItemVip& vip);
};

class BoosterVipUI : public Component, public VipSummary {
 public:
  const BoosterItemVip& boosterItemVip;

  explicit BoosterVipUI(const BoosterItemVip& vip) : boosterItemVip(vip) {}

  void Init() { ShowSummary(boosterItemVip); }
  void OnOpenBoosterVipUIDetail();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoosterVipUIDetail : public UIPopup<BoosterVipUIDetail>, public VipSummary {
 public:
  Ref<Button> closeBtn;

  void Init(const BoosterItemVip& vip);
  using UIPopupBase::OnClose;
  void OnClose() { Close(); }

 private:
  void Start() override;
};

BoosterVipUI& AddBoosterVipCard(Node& parent, const Placement& placement);
void LayOutBoosterVipUIDetail(BoosterVipUIDetail& popup);
