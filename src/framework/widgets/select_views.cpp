/*
 * Spreads one selected flag over a button's views. `CustomSelectViews` calls `ChangeSelect` on
 * each view, which stores the flag and then runs the view's own `Apply`. Nothing compares old and
 * new, so setting the same state again applies it again.
 */
#include "framework/widgets/select_views.h"

namespace {

constexpr float CHANGE_TIME = 0.2f;  // seconds

}  // namespace

void BaseSelectView::ChangeSelect(bool isSelected) {
  SetIsSelected(isSelected);
  Apply(isSelected);
}

void CustomSelectViews::SetIsSelect(bool isSelect) {
  _isSelect = isSelect;
  for (const auto& view : views) view->ChangeSelect(isSelect);
}

void ChangeActiveObject::Apply(bool isSelected) {
  for (const auto& node : activeObjects) node->SetActive(isSelected);
  for (const auto& node : disableObjects) node->SetActive(!isSelected);
}

void ChangeObjectDisableByScale::Apply(bool isSelected) {
  // Without this, a part deselected while still growing would be scaled up again by the running
  // tween.
  _scaleTween.Kill();
  if (isSelected) {
    _scaleTween = tween::Scale(changeGoTrs, 1.f, CHANGE_TIME);
  } else {
    changeGoTrs->SetLocalScale(0.f);
  }
}

void ChangeGraphicColorView::Apply(bool isSelected) {
  for (const auto& graphic : graphics) graphic->SetColor(imColors[isSelected ? 0 : 1]);
}

void ChangeImageSpriteView::Apply(bool isSelected) {
  btnIm->SetSprite(isSelected ? selectSprite : disableSprite);
}

void ChangeAndMoveTransform::Apply(bool isSelected) {
  // The new slide replaces one still under way, so a quick toggle does not leave two tweens moving
  // the knob to opposite ends.
  _changePosTween.Kill();
  _changePosTween =
      tween::AnchorMoveX(moveItemTrs, isSelected ? enablePos : disablePos, CHANGE_TIME);
}
