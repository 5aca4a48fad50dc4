/// A button with an active and an inactive look, made of up to three optional parts.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class IBaseButton {
 public:
  virtual ~IBaseButton() = default;
  virtual void ChangeVisual(bool isActive) = 0;
};

struct ButtonChangeSprite : IBaseButton {
  Ref<Image> btnIm;
  Sprite activeSprite;
  Sprite inActiveSprite;

  void ChangeVisual(bool isActive) override;
};

struct ButtonChangeActiveObject : IBaseButton {
  /// Shown while the button is active, and while it is not. Either may be empty.
  Ref<Node> showInActiveGo;
  Ref<Node> hideInActiveGo;

  void ChangeVisual(bool isActive) override;
};

struct ButtonChangeTextColor : IBaseButton {
  Ref<Text> btnTxt;
  Color activeColor;
  Color inActiveColor;

  void ChangeVisual(bool isActive) override;
};

class CustomButton : public Component {
 public:
  Ref<Button> btn;
  TypedSignal<> onClick;
  std::optional<ButtonChangeSprite> btnChangeSprite;
  std::optional<ButtonChangeActiveObject> btnChangeActiveObject;
  std::optional<ButtonChangeTextColor> btnChangeTextColor;

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool isActive);
  void ChangeActiveStatus();

 protected:
  void Start() override;
  /// For a subclass with more to change.
  virtual void CustomStatus() {}

 private:
  bool _isActive = false;
};
