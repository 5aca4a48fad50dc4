/// Popups. A popup class derives from `UIPopup` of itself, has a row in `PopupData`, and is opened
/// by class: `SettingPopup::OpenViewAsync()`. Opening one closes every open popup whose `priority`
/// is the same or greater.
#pragma once

#include <functional>
#include <typeinfo>

#include "framework/views/ui_base_view.h"
#include "framework/views/view_catalogue.h"

class UIPopupBase : public UIBaseView {
 public:
  int priority = PopupData::DEFAULT_PRIORITY;

  static PopupData& GetPopupData();
  /// Closes the hidden ones too, each with its sound.
  static void CloseAllPopup();
  static void OpenPopupWithInstance(UIPopupBase& ins);

  void OnOpen() override;
  /// The buttons of a closing popup no longer click, so a double tap acts once.
  void OnClose(std::function<void()> onComplete) override;

 protected:
  static UIPopupBase* FindByType(const std::type_info& type);
  static void OpenByType(const std::type_info& type, std::function<void(UIPopupBase&)> onComplete);

 private:
  void SetInteractable(bool isInteractable);
};

template <class T>
class UIPopup : public UIPopupBase {
 public:
  /// The first opening of a class waits a frame for its template, and further requests in that
  /// frame are dropped; later ones open at once. `onComplete` runs after the popup has opened.
  static void OpenViewAsync(std::function<void(T&)> onComplete = nullptr) {
    OpenByType(typeid(T), [onComplete = std::move(onComplete)](UIPopupBase& popup) {
      if (onComplete) onComplete(static_cast<T&>(popup));
    });
  }

  static void CloseView() {
    if (T* popup = GetView()) popup->Close();
  }

  /// The instance, open or hidden; null before its first opening.
  static T* GetView() { return static_cast<T*>(FindByType(typeid(T))); }
};
