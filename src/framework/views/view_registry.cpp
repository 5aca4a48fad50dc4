/*
 * Turns a finished template load into the single instance of a view class. An entry outlives its
 * instance, so a class keeps its place when the view is made again.
 */
#include "framework/views/view_registry.h"

#include <algorithm>
#include <utility>

UIBaseView* ViewRegistry::Find(std::type_index type) const {
  const auto entry = std::ranges::find(_entries, type, &Entry::type);
  return entry == _entries.end() ? nullptr : entry->instance.Get();
}

std::vector<Ref<UIBaseView>> ViewRegistry::Instances() const {
  std::vector<Ref<UIBaseView>> instances;
  for (const Entry& entry : _entries) {
    if (entry.instance) instances.push_back(entry.instance);
  }
  return instances;
}

void ViewRegistry::Request(std::type_index type, const Operation<Template>& load,
                           std::function<void(UIBaseView&)> onReady) {
  if (!load.IsValid()) return;
  // The first request during a load sets the flag and goes on; a second finds it set and returns.
  // The flag stays set, but is not read once the load is done.
  if (!load.IsDone() && std::exchange(EntryOf(type).isRequestLoaded, true)) return;
  load.OnComplete([this, type, onReady = std::move(onReady)](const Operation<Template>& done) {
    if (done.Succeeded()) onReady(FindOrMake(type, done.Result()));
  });
}

ViewRegistry::Entry& ViewRegistry::EntryOf(std::type_index type) {
  const auto entry = std::ranges::find(_entries, type, &Entry::type);
  // The reference holds only until another class is added, which may move the vector's elements.
  return entry == _entries.end() ? _entries.emplace_back(Entry{type}) : *entry;
}

UIBaseView& ViewRegistry::FindOrMake(std::type_index type, const Template& recipe) {
  if (UIBaseView* instance = Find(type)) return *instance;
  UIBaseView& made = TemplateOf<UIBaseView>(recipe).Instantiate(ObjectFinder::GetObject(_holder));
  EntryOf(type).instance = made;
  return made;
}
