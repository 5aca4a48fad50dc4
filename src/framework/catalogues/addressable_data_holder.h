/// The registry of catalogues that are loaded in the background while the loading scene shows.
/// Its own file lists them by class name and address.
#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/catalogues/resources_singleton.h"
#include "framework/loading/asset_reference.h"

struct DataReferenceInfo {
  std::string typeName;
  DataReference dataRef;
};
BOOST_DESCRIBE_STRUCT(DataReferenceInfo, (), (typeName, dataRef))

class AddressableDataHolder : public ResourcesSingleton<AddressableDataHolder> {
 public:
  std::vector<DataReferenceInfo> dataReferenceInfos;

  void Load(const CatalogueFile& file) override;

  /// Makes a class known by its name. The load of an entry that names no known class fails.
  template <std::derived_from<Catalogue> T>
  void AddType() {
    _loaders[TypeName<T>()] = LoadCatalogue<T>;
  }

  /// Starts every load.
  void Initialize();
  /// True once every load has ended, well or badly.
  bool Initialized() const { return _isInitialized; }
  /// Every load has ended, and none has failed.
  bool AllSucceeded() const;

  /// Null until `Initialized`, and after a failed load. Throws `std::out_of_range` for a class that
  /// is not listed.
  template <class T>
  T* GetData() const {
    if (!_isInitialized) return nullptr;
    return dynamic_cast<T*>(_cacheHandlers.at(TypeName<T>()).Result().get());
  }

 private:
  using CatalogueLoad = Operation<std::shared_ptr<Catalogue>>;

  void StartLoad(const DataReferenceInfo& info);
  Routine AwaitLoads();

  std::map<std::string, std::function<std::unique_ptr<Catalogue>(const CatalogueFile&)>> _loaders;
  std::map<std::string, CatalogueLoad> _cacheHandlers;
  std::size_t _initCount = 0;
  bool _isInitialized = false;
};
BOOST_DESCRIBE_STRUCT(AddressableDataHolder, (), (dataReferenceInfos))

/// Base of a catalogue that `AddressableDataHolder` keeps.
template <class T>
class AddressScriptableSingleton : public Catalogue {
 public:
  /// The first answer stands for the whole run, so it stays null if that came before the loads end.
  static T* GetInstance() {
    std::optional<Ref<T>>& instance = PerRun<Cache>().instance;
    if (!instance) instance = Ref(AddressableDataHolder::Instance())->template GetData<T>();
    return instance->Get();
  }

 private:
  struct Cache {
    std::optional<Ref<T>> instance;
  };
};
