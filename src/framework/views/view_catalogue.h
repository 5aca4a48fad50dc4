/// The catalogues in which popups and screens are found by their class names. A row is added with
/// the view's layout function, whose parameter names the class:
///
///     popups.Add(LayOutSettingPopup);  // void LayOutSettingPopup(SettingPopup& popup);
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/operation.h"
#include "engine/core/type_name.h"
#include "engine/scene/template.h"
#include "framework/loading/component_reference.h"

template <class Reference>
struct ViewInfo {
  std::string typeName;
  Reference popupRef;
};
using PopupInfo = ViewInfo<UIPopupReference>;
using ScreenInfo = ViewInfo<UIViewReference>;

class ViewCatalogue {
 public:
  /// There is nothing to prepare: a row's template is loaded when it is first asked for.
  void SetUp() {}

 protected:
  /// Registers the view's template, and gives its address.
  template <class T>
  static std::string AddTemplate(void (*layOut)(T&)) {
    const auto build = [layOut](RectTransform& root) { layOut(root.Add<T>()); };
    const std::string address = "views/" + TypeName<T>();
    Assets::AddTemplate(address, Template::Ui(TypeName<T>(), build));
    return address;
  }

  /// Starts the template's load the first time. A class without a row logs an error and gives no
  /// operation.
  template <class Info>
  Operation<Template> Load(const std::vector<Info>& rows, const std::type_info& type);

 private:
  std::map<std::string, Operation<Template>> _cacheOperators;
};

class PopupData : public ViewCatalogue {
 public:
  static constexpr int DEFAULT_PRIORITY = 10;

  std::vector<PopupInfo> popups;

  template <std::derived_from<UIPopupBase> T>
  void Add(void (*layOut)(T&)) {
    popups.push_back({TypeName<T>(), UIPopupReference(AddTemplate(layOut))});
  }

  Operation<Template> GetPopupAsync(const std::type_info& type);
  template <class T>
  Operation<Template> GetPopupAsync() {
    return GetPopupAsync(typeid(T));
  }
};

class ScreenData : public ViewCatalogue {
 public:
  std::vector<ScreenInfo> screens;

  template <std::derived_from<UIViewBase> T>
  void Add(void (*layOut)(T&)) {
    screens.push_back({TypeName<T>(), UIViewReference(AddTemplate(layOut))});
  }

  Operation<Template> GetScreenAsync(const std::type_info& type);
  template <class T>
  Operation<Template> GetScreenAsync() {
    return GetScreenAsync(typeid(T));
  }
};
