/// Answers the engine's requests for sprite atlases while it is enabled, with one load per tag.
#pragma once

#include <map>
#include <string>

#include "engine/drawing/sprite_atlas.h"
#include "framework/singletons/mono_singleton.h"

class CacheAtlasRequestOperation {
 public:
  /// Requests made during the load are answered in order when it ends; later ones at once.
  void RequestAtlas(const std::string& tag, const SpriteAtlas::Callback& callback);

 private:
  Operation<SpriteAtlas> _cacheLoadAtlas;
};

class AtlasLoader : public MonoSingleton<AtlasLoader> {
 public:
  void RequestAtlas(const std::string& tag, const SpriteAtlas::Callback& callback);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::map<std::string, CacheAtlasRequestOperation> _atlas;
};
