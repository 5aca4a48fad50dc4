/// A folder of `assets/art/` as one set of sprites. Code that wants such a set by its tag asks
/// with `Request`, and whoever listens to `OnRequested` answers when it has loaded it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/operation.h"
#include "engine/core/typed_signal.h"
#include "engine/drawing/sprite.h"

struct SpriteAtlas {
  using Callback = std::function<void(const SpriteAtlas&)>;

  /// Fails when the folder holds no picture.
  static Operation<SpriteAtlas> LoadAsync(std::string tag);
  static void Request(const std::string& tag, const Callback& callback);
  static TypedSignal<const std::string&, const Callback&>& OnRequested();

  std::string tag;
  std::vector<Sprite> sprites;
};
