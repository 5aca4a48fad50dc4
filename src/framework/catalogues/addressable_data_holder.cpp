/*
 * Loads the listed catalogues in the background, each by the loader registered under its class
 * name. Initialize starts the loads and a routine that checks once a frame whether all have ended.
 */
#include "framework/catalogues/addressable_data_holder.h"

#include <set>

#include "framework/scheduling/executors.h"
#include "platform/json/json_record.h"

void AddressableDataHolder::Load(const CatalogueFile& file) {
  file.Read(*this);
  std::set<std::string> names;
  for (std::size_t i = 0; i < dataReferenceInfos.size(); ++i) {
    // The names are keys of the maps, so a second entry could not be kept beside the first.
    const bool isNew = names.insert(dataReferenceInfos[i].typeName).second;
    file.In("dataReferenceInfos", i).Require(isNew, "typeName", "is listed twice");
  }
}

void AddressableDataHolder::Initialize() {
  _isInitialized = false;
  _initCount = 0;
  Executors::RunCoroutineWithoutReturn(AwaitLoads());
  for (const DataReferenceInfo& info : dataReferenceInfos) StartLoad(info);
}

void AddressableDataHolder::StartLoad(const DataReferenceInfo& info) {
  // The entry is captured by value, as the load may outlast the reference. An unknown class makes
  // at throw.
  const auto load = [this, info] {
    return _loaders.at(info.typeName)(CatalogueFile(info.dataRef.address));
  };
  Assets::LoadAsync<std::shared_ptr<Catalogue>>(load).OnComplete(
      this, [this, name = info.typeName](const CatalogueLoad& done) {
        if (!done.Succeeded()) Log::Error("The catalogue {} did not load: {}", name, done.Error());
        // Failures count too, or the wait would never end.
        ++_initCount;
        _cacheHandlers.emplace(name, done);
      });
}

bool AddressableDataHolder::AllSucceeded() const {
  const auto succeeded = [](const auto& entry) { return entry.second.Succeeded(); };
  // Before the end the map is incomplete, and an empty one would pass the test.
  return _isInitialized && std::ranges::all_of(_cacheHandlers, succeeded);
}

Routine AddressableDataHolder::AwaitLoads() {
  do {
    co_await NextFrame();
  } while (_initCount < dataReferenceInfos.size());
  _isInitialized = true;
}
