/// A short message that rises into view, stays a moment and leaves. There is one at a time. It
/// counts real time, since a popup that stops the game may have something to say as well.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"

class CanvasGroup;
class Text;

class ToastItem : public Component {
 public:
  Ref<CanvasGroup> group;
  Ref<Text> toastTxt;
  Ref<RectTransform> rectTrs;

  ToastItem& SetTimeShow(float seconds);
  ToastItem& SetStartPosY(float position);
  ToastItem& SetText(std::string_view text);
  void ShowToast();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Tween _moveSeq;
  float _showPosY = 0;
  float _timeShow = 0;
};

class Toast : public MonoSingleton<Toast> {
 public:
  static constexpr float DEFAULT_TIME = 1.3f;  // seconds

  TemplateOf<ToastItem> itemTemplate;
  Ref<RectTransform> contentHolder;

  /// Replaces the toast that is showing.
  static void Show(std::string_view text, float timeShow = DEFAULT_TIME, float showPosY = 0);
  static void Close();
};

void LayOutToast(Toast& toast);
