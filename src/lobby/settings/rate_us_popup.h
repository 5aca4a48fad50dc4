/// Asks the player for a rating. Four or five stars lead to the store's review, after which the
/// game never asks again; fewer only close the popup.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/views/ui_popup.h"
#include "platform/services/review_service.h"

class Button;

class RateUsPopup : public UIPopup<RateUsPopup> {
 public:
  static constexpr int STAR_COUNT = 5;

  /// The stars from the left; each has its image on the same node.
  std::vector<Ref<Button>> startBtns;
  /// Lit, and not.
  std::array<Sprite, 2> starSprites;
  Ref<Button> rateUsBtn;
  Ref<Button> closeBtn;
  Ref<Button> closeBgBtn;

  /// Lights every star, and notes that the player has been asked.
  void ShowViews();
  /// `starCount` is the index of the last star to light.
  void SelectStar(int starCount);
  void RateUs();
  /// Does nothing while a review is under way.
  void ShowRateFlow();

 private:
  void OnEnable() override { ShowViews(); }
  void Start() override;

  Routine IERateFlow();

  int _currentStar = STAR_COUNT - 1;
  std::optional<ReviewInfo> _playReviewInfo;
  RoutineHandle _rateFlowCt;
};

void LayOutRateUsPopup(RateUsPopup& popup);
