/*
 * Looks up scene nodes by their ID and passes debug commands on to DebugActions.
 */
#include "framework/catalogues/object_finder.h"

#include <algorithm>

namespace {
constexpr int DEBUG_GRANT = 99'900'000;
}  // namespace

Node* ObjectFinder::GetObject(ObjectID id) {
  const std::vector<ObjectType>& rows = Instance().objects;
  const auto row = std::ranges::find(rows, id, &ObjectType::type);
  // Null means either that no row has the ID or that its row holds no node. The first matching row
  // wins.
  return row != rows.end() ? row->transform.Get() : nullptr;
}

void ObjectFinder::AddCoin() const { DebugActions::Current().addCoins(KRNumber(DEBUG_GRANT)); }

void ObjectFinder::AddLeaf() const { DebugActions::Current().addGems(KRNumber(DEBUG_GRANT)); }

void ObjectFinder::ShowNoInternetPopup() const { DebugActions::Current().openNoInternetPopup(); }
