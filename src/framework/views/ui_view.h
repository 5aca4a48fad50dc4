/// Full screens that replace one another and remember the way back. A screen class derives from
/// `UIView` of itself and has a row in `ScreenData`. The lobby's tabs are the lighter `BaseView`.
#pragma once

#include <functional>
#include <typeinfo>

#include "framework/views/ui_base_view.h"
#include "framework/views/view_catalogue.h"

class UIViewBase : public UIBaseView {
 public:
  static ScreenData& GetScreenData();
  static UIViewBase* CurrentScreen();

  /// Switches to an existing screen, which is the current one at once, even behind a transition.
  static void OpenView(UIViewBase& view, bool remember = false, bool isUseTransition = false);
  /// These go back to the screen remembered last, if there is one.
  static void ShowLast(bool isUseTransition = false);
  static void OpenPrevious() { ShowLast(false); }

  /// Does nothing when the current screen is of that class already.
  static void OpenScreenWithInstance(const std::type_info& type, UIViewBase& ins,
                                     bool remember = true);
  static void OpenScreenByTypeAsync(const std::type_info& type, bool remember = true);
  static void PreloadAsyncView(const std::type_info& type);

  void OnOpen() override;
  void OnClose(std::function<void()> onComplete) override;

 protected:
  using OpenCallback = std::function<void(UIViewBase&)>;

  static bool IsCurrent(const std::type_info& type);
  static UIViewBase* FindByType(const std::type_info& type);
  static void OpenByType(const std::type_info& type, OpenCallback onComplete, bool remember);
  static void OpenBehindFlash(const std::type_info& type, OpenCallback onComplete, bool remember);
};

template <class T>
class UIView : public UIViewBase {
 public:
  using Callback = std::function<void(T&)>;

  static void OpenViewAsync(Callback onComplete = nullptr, bool remember = true,
                            bool isUseTransition = true) {
    if (isUseTransition) return OpenWithTransitionAsync(std::move(onComplete), remember);
    OpenWithoutTransitionAsync(std::move(onComplete), remember);
  }
  /// `onComplete` runs also when a `T` is the current screen already.
  static void OpenWithoutTransitionAsync(Callback onComplete = nullptr, bool remember = true) {
    OpenByType(typeid(T), Untyped(std::move(onComplete)), remember);
  }
  /// The cover stays until the screen has loaded and become the current one.
  static void OpenWithTransitionAsync(Callback onComplete = nullptr, bool remember = true) {
    OpenBehindFlash(typeid(T), Untyped(std::move(onComplete)), remember);
  }
  using UIViewBase::OpenScreenWithInstance;
  static void OpenScreenWithInstance(UIViewBase& ins, bool remember = true) {
    OpenScreenWithInstance(typeid(T), ins, remember);
  }

  static void CloseView() {
    if (T* screen = GetView()) screen->Close();
  }
  static T* GetView() { return static_cast<T*>(FindByType(typeid(T))); }
  static Operation<Template> PreloadView() { return GetScreenData().GetScreenAsync(typeid(T)); }
  /// Whether the current screen is a `T`.
  static bool IsLoaded() { return IsCurrent(typeid(T)); }

 private:
  static OpenCallback Untyped(Callback callback) {
    return [callback = std::move(callback)](UIViewBase& screen) {
      if (callback) callback(static_cast<T&>(screen));
    };
  }
};
