/// A button with a selected flag that its views follow: the current tab, a setting that is on, a
/// price that can be paid. A click never changes the flag by itself, except in a group.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "framework/widgets/select_views.h"

class CustomSelectButton : public Component {
 public:
  Ref<Button> btn;
  Ref<CustomSelectViews> view;
  TypedSignal<> onClick;

  bool IsSelect() const { return _isSelect; }
  void SetIsSelect(bool isSelect);
  virtual void OnClickButton() { onClick.Dispatch(); }

 private:
  void Start() override;

  bool _isSelect = false;
};

/// Keeps the button that was clicked last selected, and the others not.
class CustomButtonGroup : public Component {
 public:
  std::vector<Ref<CustomSelectButton>> buttons;

  /// Listeners are given the selected index; the arguments are those of `TypedSignal`.
  template <class... Listener>
  void AddListener(Listener... listener) {
    _onChangeSelectButton.AddListener(listener...);
  }
  template <class Owner, class Method>
  void RemoveListener(const Owner* owner, Method method) {
    _onChangeSelectButton.RemoveListener(owner, method);
  }

  void OnChangeSelect(int index);

 private:
  void Start() override;

  TypedSignal<int> _onChangeSelectButton;
};
