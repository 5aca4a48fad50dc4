/// The looks of a selectable button. Each view changes one thing with the selected flag, and a
/// `CustomSelectViews` passes the flag on to all of a button's views.
#pragma once

#include <array>
#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/image.h"

class ISelectView {
 public:
  virtual ~ISelectView() = default;
  virtual bool IsSelected() const = 0;
  /// Sets the flag alone; `ChangeSelect` also changes the look.
  virtual void SetIsSelected(bool isSelected) = 0;
  virtual void ChangeSelect(bool isSelected) = 0;
};

class BaseSelectView : public Component, public ISelectView {
 public:
  /// The state applied last.
  bool IsSelected() const final { return _isSelected; }
  void SetIsSelected(bool isSelected) final { _isSelected = isSelected; }
  void ChangeSelect(bool isSelected) final;

 private:
  virtual void Apply(bool isSelected) = 0;

  bool _isSelected = false;
};

class CustomSelectViews : public Component {
 public:
  std::vector<Ref<BaseSelectView>> views;

  bool IsSelect() const { return _isSelect; }
  void SetIsSelect(bool isSelect);

 private:
  bool _isSelect = false;
};

class ChangeActiveObject : public BaseSelectView {
 public:
  /// Shown while selected, and while not.
  std::vector<Ref<Node>> activeObjects;
  std::vector<Ref<Node>> disableObjects;

 private:
  void Apply(bool isSelected) override;
};

/// Grows a part in when selected, and takes it away at once when not.
class ChangeObjectDisableByScale : public BaseSelectView {
 public:
  Ref<Node> changeGoTrs;

 private:
  void Apply(bool isSelected) override;

  Tween _scaleTween;
};

class ChangeGraphicColorView : public BaseSelectView {
 public:
  std::vector<Ref<Graphic>> graphics;
  /// Selected, and not.
  std::array<Color, 2> imColors;

 private:
  void Apply(bool isSelected) override;
};

class ChangeImageSpriteView : public BaseSelectView {
 public:
  Ref<Image> btnIm;
  Sprite selectSprite;
  Sprite disableSprite;

 private:
  void Apply(bool isSelected) override;
};

/// Slides a knob between two anchored x positions.
class ChangeAndMoveTransform : public BaseSelectView {
 public:
  Ref<RectTransform> moveItemTrs;
  float disablePos = 0;
  float enablePos = 0;

 private:
  void Apply(bool isSelected) override;

  Tween _changePosTween;
};
