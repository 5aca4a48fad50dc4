/// The one instance of each popup or screen class, made under a holder of the scene when it is
/// first asked for, and made again after a change of scene has destroyed it.
#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "engine/assets/operation.h"
#include "engine/scene/template.h"
#include "framework/catalogues/object_finder.h"
#include "framework/views/ui_base_view.h"

class ViewRegistry {
 public:
  explicit ViewRegistry(ObjectID holder) : _holder(holder) {}

  UIBaseView* Find(std::type_index type) const;
  /// The living instances, in the order their classes were first asked for.
  std::vector<Ref<UIBaseView>> Instances() const;

  /// Hands over the instance, at once when `load` is done. While one request waits for the load,
  /// further ones for that class are dropped.
  void Request(std::type_index type, const Operation<Template>& load,
               std::function<void(UIBaseView&)> onReady);

 private:
  struct Entry {
    std::type_index type;
    Ref<UIBaseView> instance;
    bool isRequestLoaded = false;
  };

  Entry& EntryOf(std::type_index type);
  UIBaseView& FindOrMake(std::type_index type, const Template& recipe);

  ObjectID _holder;
  std::vector<Entry> _entries;
};
