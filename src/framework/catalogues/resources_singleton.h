/// Base of a catalogue that needs no registry: it is read from data/singleton/ on first use.
#pragma once

#include <memory>

#include "engine/core/per_run.h"
#include "framework/catalogues/catalogue.h"

template <class T>
class ResourcesSingleton : public Catalogue {
 public:
  static CatalogueFile File() { return {"data/singleton", typeid(T)}; }

  /// Null while its file is missing.
  static T* Instance() {
    std::unique_ptr<T>& instance = PerRun<Cache>().instance;
    if (!instance && Assets::Exists(File().Address())) instance = LoadCatalogue<T>(File());
    return instance.get();
  }

 private:
  struct Cache {
    std::unique_ptr<T> instance;
  };
};
