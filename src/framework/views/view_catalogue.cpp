/*
 * Finds a view class's row by type name and starts loading its template, keeping the operation so
 * that later requests share it.
 */
#include "framework/views/view_catalogue.h"

#include <algorithm>

#include "platform/log.h"

template <class Info>
Operation<Template> ViewCatalogue::Load(const std::vector<Info>& rows, const std::type_info& type) {
  const std::string typeName = TypeName(type);
  // A stored operation is returned as it is, whether pending, finished or failed.
  if (const auto cached = _cacheOperators.find(typeName); cached != _cacheOperators.end()) {
    return cached->second;
  }
  const auto row = std::ranges::find(rows, typeName, &Info::typeName);
  // Nothing is stored for a missing row, so each further request searches and logs again.
  if (row == rows.end()) {
    Log::Error("The view {} is in no catalogue", typeName);
    return {};
  }
  // Not `LoadAssetAsync`, which would build the whole view once just to check its root.
  return _cacheOperators[typeName] = row->popupRef.template LoadAs<Template>();
}

Operation<Template> PopupData::GetPopupAsync(const std::type_info& type) {
  return Load(popups, type);
}

Operation<Template> ScreenData::GetScreenAsync(const std::type_info& type) {
  return Load(screens, type);
}
