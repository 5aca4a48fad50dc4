/*
 * Makes a sprite for each picture listed under a tag's folder. `LoadAsync` hands that work to
 * `Assets`, while `Request` loads nothing itself: it only dispatches a signal kept per run, so the
 * callback depends on a listener.
 */
#include "engine/drawing/sprite_atlas.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"

namespace {

constexpr std::string_view ART_FOLDER = "art/";
constexpr std::string_view EXTENSION = ".svg";

struct AtlasRequests {
  TypedSignal<const std::string&, const SpriteAtlas::Callback&> signal;
};

SpriteAtlas Load(const std::string& tag) {
  SpriteAtlas atlas{tag};
  for (const std::string& address : Assets::List(std::string(ART_FOLDER) + tag, EXTENSION)) {
    // With the tag `ui`, `art/ui/star.svg` becomes `ui/star`: the tag's folder stays in the name.
    std::string_view name = address;
    name.remove_prefix(ART_FOLDER.size());
    name.remove_suffix(EXTENSION.size());
    atlas.sprites.emplace_back(name);
  }
  if (atlas.sprites.empty()) throw std::runtime_error("there is no sprite atlas " + tag);
  return atlas;
}

}  // namespace

Operation<SpriteAtlas> SpriteAtlas::LoadAsync(std::string tag) {
  return Assets::LoadAsync<SpriteAtlas>([tag = std::move(tag)] { return Load(tag); });
}

void SpriteAtlas::Request(const std::string& tag, const Callback& callback) {
  OnRequested().Dispatch(tag, callback);
}

TypedSignal<const std::string&, const SpriteAtlas::Callback&>& SpriteAtlas::OnRequested() {
  return PerRun<AtlasRequests>().signal;
}
