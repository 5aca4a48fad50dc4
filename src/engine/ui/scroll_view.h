/// A clipped window onto a longer `content`, which is dragged along one axis, glides on after the
/// finger is lifted, and springs back from beyond its ends. It moves on real time.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/rect_transform.h"

enum class Axis { Horizontal, Vertical };

class ScrollView : public Component, public DragHandler {
 public:
  Ref<RectTransform> content;
  Axis axis = Axis::Vertical;

  /// How far the content is scrolled from its top or left end.
  float Offset() const;
  float MaxOffset() const;
  /// Clamped to the ends; stops a glide.
  void SetOffset(float offset);

  void OnTouch(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnDisable() override;
  void Animate() override;

  /// How much a movement of the content adds to the offset.
  float Along(Vec2 movement) const;
  float Clamped(float offset) const;
  void MoveContent(float offset);
  void MeasureSpeed(float seconds);
  void Glide(float seconds);

  bool _isDragged = false;
  float _fingerOffset = 0;  // where the content would be if the ends gave no resistance
  float _lastOffset = 0;    // a frame ago, while dragged
  float _speed = 0;         // units of offset a second
};

/// A scroll view on a new child of `parent`. Its content is empty and spans the view across the
/// axis; give it a length, or a layout group that fits its content.
ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement,
                          Axis axis = Axis::Vertical);
