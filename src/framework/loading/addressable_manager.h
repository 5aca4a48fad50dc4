/// Loads assets by reference, and remembers templates so that each is loaded once a run.
#pragma once

#include <functional>
#include <map>

#include "framework/loading/component_reference.h"
#include "framework/singletons/singleton.h"

// Starts loads of assets by reference and hands each result to a callback, which runs at once when
// a cache already holds the template. Both caching calls pass a miss to one helper that stores the
// result before it calls back, while the plain asset calls go past the caches.
class AddressableManager : public Singleton<AddressableManager> {
 public:
  // The identity wrapper keeps the callback out of template deduction, so a lambda converts to it
  // and the type comes from the reference or is named by the caller.
  template <class T>
  using Callback = std::type_identity_t<std::function<void(const T&)>>;

  /// A failed load hands on an empty template the first time, and nothing from then on.
  void LoadTemplateAndCache(const AssetReference& reference, Callback<Template> onComplete) {
    const auto cached = _cacheLoadedTemplates.find(reference);
    if (cached == _cacheLoadedTemplates.end()) {
      Remember(reference.LoadAs<Template>(), _cacheLoadedTemplates, reference, onComplete);
    } else if (cached->second) {
      onComplete(cached->second);
    }
  }

  template <class T>
  void LoadComponentAndCache(const ComponentReference<T>& reference,
                             Callback<TemplateOf<T>> onComplete) {
    const auto cached = _cacheLoadedComponents.find(reference);
    // Unlike for plain templates, an empty cached result is handed on here too.
    if (cached != _cacheLoadedComponents.end()) return onComplete(cached->second);
    Remember(reference.LoadAssetAsync(), _cacheLoadedComponents, reference, onComplete);
  }

  template <class T>
  void LoadAssetAsync(const AssetReference& reference, Callback<T> onComplete) {
    LoadAsset<T>(reference).OnComplete([=](const auto& load) { onComplete(load.Result()); });
  }

  template <class T>
  Operation<T> LoadAsset(const AssetReference& reference) {
    return reference.LoadAs<T>();
  }

 private:
  using Cache = std::map<AssetReference, Template>;

  template <class T>
  static void Remember(Operation<T> load, Cache& cache, AssetReference key,
                       Callback<T> onComplete) {
    // The cache is captured by reference, so the manager must outlive the load; the key and the
    // callback are copied, as the load may end after this call returns.
    load.OnComplete([&cache, key, onComplete](const Operation<T>& done) {
      cache[key] = done.Result();
      onComplete(done.Result());
    });
  }

  Cache _cacheLoadedTemplates;
  Cache _cacheLoadedComponents;
};
