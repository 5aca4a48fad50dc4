/// A figure of bones and parts from `assets/rigs/`, as `docs/art.md` explains. Animations play on
/// numbered tracks, higher tracks over lower ones, in scaled time. A long frame skips no event.
#pragma once

#include <functional>
#include <string_view>

#include "engine/drawing/drawable.h"

/// One playing of an animation. It ends when its track is cleared or given another animation,
/// which is safe from inside its own callbacks, and none of them is called after that.
struct RigTrack {
  float timeScale = 1;
  std::function<void(std::string_view name)> onEvent;
  /// At the end of the animation, and of each loop.
  std::function<void()> onComplete;
};

class Rig : public Drawable {
 public:
  /// Throws `StartupError`, naming file and field, for a missing or malformed rig.
  explicit Rig(std::string_view name);
  ~Rig() override;

  /// The result is for setting up at once, not for keeping. Throws for an unknown animation.
  RigTrack& Play(int track, std::string_view animation, bool loop);
  /// Leaves the figure in the pose it has.
  void ClearTracks();
  void SetToSetupPose();
  /// Empty when the track is clear.
  std::string_view Playing(int track) const;
  bool HasAnimation(std::string_view animation) const;

  /// Throws for an unknown skin.
  void SetSkin(std::string_view skin);
  /// A named place of the set-up pose, in the node's space. Throws for an unknown name.
  Vec2 Point(std::string_view name) const;

  void Draw(Painter& painter) override;
};
