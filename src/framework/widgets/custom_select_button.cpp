/*
 * Passes the selected flag from a button to its views and a press to `onClick`. A group listens to
 * its buttons' `onClick` and selects by index.
 */
#include "framework/widgets/custom_select_button.h"

void CustomSelectButton::SetIsSelect(bool isSelect) {
  _isSelect = isSelect;
  view->SetIsSelect(isSelect);
}

void CustomSelectButton::Start() {
  // The method is virtual, so a subclass's override receives the press.
  btn->onClick.AddListener(this, &CustomSelectButton::OnClickButton);
}

void CustomButtonGroup::OnChangeSelect(int index) {
  // An index that matches no button, such as -1, deselects them all and is still announced.
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetIsSelect(i == index);
  _onChangeSelectButton.Dispatch(index);
}

void CustomButtonGroup::Start() {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->onClick.AddListener(this, [this, i] { OnChangeSelect(i); });
  }
}
