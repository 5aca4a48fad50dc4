/// Sells the step to the next age for coins. In the last age it offers the next timeline instead,
/// once that age has been won.
#pragma once

#include "framework/numbers/kr_number.h"
#include "framework/views/base_view.h"

class AgeDiorama;
class AllTimelineData;
class Button;
class EffectTravel;
class Image;
class Text;
struct GenesisData;

/// The badge and the name of an age.
class AgeItem : public Component {
 public:
  Ref<Image> ageIconIm;
  Ref<Text> ageNameTxt;

  void ShowViews(const GenesisData& age);
};

class EvolveView : public BaseView {
 public:
  Ref<AllTimelineData> ageData;
  Ref<Button> infoAge;

  /// The offer to evolve.
  Ref<Node> groupObjThis;
  Ref<AgeItem> currentAgeItem;
  Ref<AgeItem> nextAgeItem;
  Ref<AgeDiorama> currentDiorama;
  Ref<AgeDiorama> nextDiorama;
  Ref<CustomSelectButton> evolveBtn;
  Ref<Text> evolvePriceTxt;

  /// The offer of the next timeline.
  Ref<Node> unlockTimeLine;
  Ref<CustomSelectButton> unlockTimeLineBtn;
  Ref<EffectTravel> effectTravel;

  /// The player is in the last age.
  bool MaxAges() const;

  void ShowViews() override;
  void EvolveAge();
  void OnUnlockTimeline();
  void ShowViewInfoAge();
  void ViewsUnlockTimeLine();
  /// For developers: pretends, without saving, that the first timeline has been won.
  void Test();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowEvolveOffer();
  void OnCoinsChange(KRNumber coins);
  void OnArrival();

  KRNumber _evolveCost;
};

EvolveView& AddEvolveView(Node& parent);
