/// The registry of the run's catalogues, one of each type. The start of the game adds them all, so
/// that a bad one stops it; from then on each is reached through its `GetInstance`.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/per_run.h"
#include "framework/catalogues/catalogue.h"

class DataHolder {
 public:
  /// The one that every scene's `ObjectFinder` holds; it needs no scene.
  static DataHolder& GetInstance() { return PerRun<DataHolder>(); }

  /// Reads and checks the catalogues from data/<class in snake case>.json, in this order, so that
  /// one may be checked against those before it. Throws `StartupError`.
  template <std::derived_from<Catalogue>... Types>
  void Load() {
    (Add(LoadCatalogue<Types>(CatalogueFile(FOLDER, typeid(Types)))), ...);
  }
  void Add(std::unique_ptr<Catalogue> catalogue) { _dataHolders.push_back(std::move(catalogue)); }

  /// Indexes what has been added since the last call. Throws at a second catalogue of one type.
  void Initialize();

  /// Throws `std::out_of_range` for a type that was not added.
  template <class T>
  T& GetData() {
    return static_cast<T&>(Find(typeid(T)));
  }

 private:
  static constexpr std::string_view FOLDER = "data";

  Catalogue& Find(const std::type_info& type);

  std::vector<std::unique_ptr<Catalogue>> _dataHolders;
  std::map<std::type_index, Catalogue*> _cached;
  std::size_t _indexedCount = 0;
};

/// Base of a catalogue that `DataHolder` keeps.
template <class T>
class ScriptableResourcesSingleton : public Catalogue {
 public:
  static T& GetInstance() {
    T*& instance = PerRun<Cache>().instance;
    if (!instance) instance = &DataHolder::GetInstance().GetData<T>();
    return *instance;
  }

 private:
  struct Cache {
    T* instance = nullptr;
  };
};
