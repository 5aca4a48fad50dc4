/*
 * Indexes the added catalogues by type and finds them there.
 */
#include "framework/catalogues/data_holder.h"

#include <stdexcept>

#include "engine/core/type_name.h"

void DataHolder::Initialize() {
  while (_indexedCount < _dataHolders.size()) {
    // The reference gives typeid the actual class, not Catalogue.
    Catalogue& catalogue = *_dataHolders[_indexedCount++];
    if (!_cached.emplace(typeid(catalogue), &catalogue).second) {
      throw std::logic_error("the catalogue " + TypeName(typeid(catalogue)) + " was added twice");
    }
  }
}

Catalogue& DataHolder::Find(const std::type_info& type) {
  // Indexing first lets a catalogue reach those added before it while Load is still running.
  Initialize();
  const auto found = _cached.find(type);
  if (found == _cached.end()) {
    throw std::out_of_range("the catalogue " + TypeName(type) + " was not added to DataHolder");
  }
  return *found->second;
}
