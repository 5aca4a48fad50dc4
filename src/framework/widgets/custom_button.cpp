/*
 * Stores the active flag and hands it to whichever optional parts are present, with a hook for
 * subclasses at the end. A press of the inner button is passed on as `onClick` and leaves the flag
 * alone; the owner changes it through `SetIsActive`.
 */
#include "framework/widgets/custom_button.h"

void ButtonChangeSprite::ChangeVisual(bool isActive) {
  btnIm->SetSprite(isActive ? activeSprite : inActiveSprite);
  // The two sprites may differ in size, so the image is resized after each swap.
  btnIm->SetNativeSize();
}

void ButtonChangeActiveObject::ChangeVisual(bool isActive) {
  if (showInActiveGo) showInActiveGo->SetActive(isActive);
  if (hideInActiveGo) hideInActiveGo->SetActive(!isActive);
}

void ButtonChangeTextColor::ChangeVisual(bool isActive) {
  btnTxt->SetColor(isActive ? activeColor : inActiveColor);
}

void CustomButton::SetIsActive(bool isActive) {
  _isActive = isActive;
  ChangeActiveStatus();
}

void CustomButton::ChangeActiveStatus() {
  if (btnChangeSprite) btnChangeSprite->ChangeVisual(_isActive);
  if (btnChangeActiveObject) btnChangeActiveObject->ChangeVisual(_isActive);
  if (btnChangeTextColor) btnChangeTextColor->ChangeVisual(_isActive);
  // Runs last, so a subclass can override what the parts have just set.
  CustomStatus();
}

void CustomButton::Start() {
  btn->onClick.AddListener(this, [this] { onClick.Dispatch(); });
}
