/*
 * Routes each atlas request to its tag's own operation, which is made on the first request and
 * kept while the loader lives, even when it is disabled.
 */
#include "framework/loading/atlas_loader.h"

void CacheAtlasRequestOperation::RequestAtlas(const std::string& tag,
                                              const SpriteAtlas::Callback& callback) {
  // Only the first request starts a load; the others attach to the same one.
  if (!_cacheLoadAtlas.IsValid()) _cacheLoadAtlas = SpriteAtlas::LoadAsync(tag);
  _cacheLoadAtlas.OnComplete([callback](const auto& load) { callback(load.Result()); });
}

void AtlasLoader::RequestAtlas(const std::string& tag, const SpriteAtlas::Callback& callback) {
  _atlas[tag].RequestAtlas(tag, callback);
}

void AtlasLoader::OnEnable() {
  SpriteAtlas::OnRequested().AddListener(this, &AtlasLoader::RequestAtlas);
}

void AtlasLoader::OnDisable() {
  SpriteAtlas::OnRequested().RemoveListener(this, &AtlasLoader::RequestAtlas);
}
