/// Banners that slide in one after another. A new one pushes the one before it up and fades out
/// any older one. They count scaled time.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"

class CanvasGroup;
class Image;
class Text;

struct NotifyInfo {
  Sprite icon;
  std::string description;
  /// For the sender's own use; the bar never calls it.
  std::function<void()> clickCallBack;
};

class NotifyBarItem : public Component {
 public:
  Ref<CanvasGroup> cv;
  Ref<Text> txtDes;
  Ref<Image> ic;
  Ref<RectTransform> content;

  /// Makes it ready, and parks it off the screen until its turn.
  void Reset();
  void SetInfo(const NotifyInfo& info);
  NotifyBarItem& SetTimeShow(float delay);
  NotifyBarItem& ShowNotify();
  /// Makes room for a newer banner.
  void MoveUp();
  bool IsCompleteMoveShow() const { return _isCompleteMoveShow; }

 private:
  void Finish();

  Tween _sequence;
  Tween _moveUpTween;
  float _timeDelay = 1.5f;  // seconds
  float _lastPosY = 0;
  int _countMoveUp = 0;
  bool _isCompleteMoveShow = false;
  bool _completeShow = false;
};

class NotifyBar : public MonoSingleton<NotifyBar> {
 public:
  TemplateOf<NotifyBarItem> notifyAchievementTemplate;
  Ref<Node> parentNotify;
  float showTime = 1.5f;  // seconds

  static void ShowNotify(const NotifyInfo& info) { Instance().ShowNotifyBar(info); }
  void ShowNotifyBar(const NotifyInfo& info) { Enqueue(&info); }
  /// With whatever the banner showed last.
  void ShowNotifyBar() { Enqueue(nullptr); }
  void RemoveNotify(const NotifyBarItem& notify);

 private:
  void Enqueue(const NotifyInfo* info);
  Routine ShowQueued();

  std::deque<Ref<NotifyBarItem>> _queueShow;
  std::vector<Ref<NotifyBarItem>> _lsLastNotify;
  RoutineHandle _showing;
};

void LayOutNotifyBar(NotifyBar& bar);
