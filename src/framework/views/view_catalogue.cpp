#include "framework/views/view_catalogue.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "platform/log.h"

void ViewCatalogue::AddRow(const Template& view) {
  _rows.push_back({view.Name(), AssetReference("views/" + view.Name())});
  Assets::AddTemplate(_rows.back().popupRef.address, view);
}

Operation<Template> ViewCatalogue::Load(const std::type_info& type) {
  const std::string typeName = TypeName(type);
  if (const auto cached = _cacheOperators.find(typeName); cached != _cacheOperators.end()) {
    return cached->second;
  }
  const auto row = std::ranges::find(_rows, typeName, &ViewInfo::typeName);
  if (row == _rows.end()) {
    Log::Error("The view {} is in no catalogue", typeName);
    return {};
  }
  return _cacheOperators[typeName] = row->popupRef.LoadAs<Template>();
}
