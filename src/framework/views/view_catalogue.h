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
#include "framework/loading/asset_reference.h"

class UIPopupBase;
class UIViewBase;

struct ViewInfo {
  std::string typeName;
  AssetReference popupRef;
};

class ViewCatalogue {
 protected:
  template <class T>
  void AddRow(void (*layOut)(T&)) {
    const auto build = [layOut](RectTransform& root) { layOut(root.Add<T>()); };
    AddRow(Template::Ui(TypeName<T>(), build));
  }

  /// Starts the template's load the first time. A class without a row logs an error and gives no
  /// operation.
  Operation<Template> Load(const std::type_info& type);

 private:
  void AddRow(const Template& view);

  std::vector<ViewInfo> _rows;
  std::map<std::string, Operation<Template>> _cacheOperators;
};

class PopupData : public ViewCatalogue {
 public:
  static constexpr int DEFAULT_PRIORITY = 10;

  template <std::derived_from<UIPopupBase> T>
  void Add(void (*layOut)(T&)) {
    AddRow(layOut);
  }

  Operation<Template> GetPopupAsync(const std::type_info& type) { return Load(type); }
  template <class T>
  Operation<Template> GetPopupAsync() {
    return Load(typeid(T));
  }
};

class ScreenData : public ViewCatalogue {
 public:
  template <std::derived_from<UIViewBase> T>
  void Add(void (*layOut)(T&)) {
    AddRow(layOut);
  }

  Operation<Template> GetScreenAsync(const std::type_info& type) { return Load(type); }
  template <class T>
  Operation<Template> GetScreenAsync() {
    return Load(typeid(T));
  }
};
