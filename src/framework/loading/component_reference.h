/// A reference to a registered template whose root carries a `T`. Its operations fail when nothing
/// is registered at the address, and succeed with an empty result when the root has no `T`.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "framework/loading/asset_reference.h"

template <class T>
struct ComponentReference : AssetReference {
  using AssetReference::AssetReference;

  Operation<TemplateOf<T>> LoadAssetAsync() const {
    return Then<TemplateOf<T>>(
        [](const Template& loaded) { return ValidateAsset(loaded) ? loaded : Template(); });
  }

  Operation<Ref<T>> InstantiateAsync(Vec2 position, float rotation, Ref<Node> parent = {}) const {
    return Then<Ref<T>>([=](const Template& loaded) {
      return loaded.Instantiate(position, rotation, parent.Get()).template Get<T>();
    });
  }

  Operation<Ref<T>> InstantiateAsync(Ref<Node> parent = {}, Keep keep = Keep::Local) const {
    return Then<Ref<T>>([=](const Template& loaded) {
      return loaded.Instantiate(parent.Get(), keep).template Get<T>();
    });
  }

  /// Builds one instance outside the tree to look at it; none of its hooks run.
  static bool ValidateAsset(const Template& asset) { return asset && asset.Build()->Get<T>(); }
  /// A template is code, so no file is one.
  static bool ValidateAsset(std::string_view /*path*/) { return false; }

  static void ReleaseInstance(Operation<Ref<T>>& operation) {
    if (operation.Result()) operation.Result()->GetNode().Destroy();
    operation.Release();
  }

 private:
  template <class Result>
  Operation<Result> Then(std::function<Result(const Template&)> use) const {
    return Assets::LoadAsync<Result>([at = address, use = std::move(use)] {
      const Template loaded = Assets::FindTemplate(at);
      if (!loaded) throw std::runtime_error("Opera Result Null");
      return use(loaded);
    });
  }
};

class UIPopupBase;
class UIViewBase;
using UIPopupReference = ComponentReference<UIPopupBase>;
using UIViewReference = ComponentReference<UIViewBase>;
