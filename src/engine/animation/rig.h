/// A figure of bones and parts from `assets/rigs/`, as `docs/art.md` explains. Animations play on
/// numbered tracks, higher tracks over lower ones, in scaled time. A long frame skips no event.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/drawing/drawable.h"

struct RigAnimation;
struct RigDefinition;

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
  static constexpr int TRACKS = 4;

  /// Throws `StartupError`, naming file and field, for a missing or malformed rig.
  explicit Rig(std::string_view name);
  ~Rig() override;

  /// The result is for setting up at once, not for keeping. Throws for an unknown animation.
  RigTrack& Play(int number, std::string_view name, bool loop);
  /// Leaves the figure in the pose it has.
  void ClearTracks();
  void SetToSetupPose();
  /// Empty when the track is clear.
  std::string_view Playing(int track) const;

  /// Throws for an unknown skin.
  void SetSkin(std::string_view name);
  /// A named place of the set-up pose, in the node's space. Throws for an unknown name.
  Vec2 Point(std::string_view name) const;

  /// The pose is worked out here, so a figure that is not drawn costs only its events.
  void Draw(Painter& painter) override;

 private:
  struct Track {
    void End();

    const RigAnimation* animation = nullptr;
    Playhead playhead;
    RigTrack settings;
    unsigned playing = 0;  // tells one playing from the next
  };

  void OnDisable() override;
  void Animate() override;

  void Advance(Track& track, float delta);
  template <class Callback, class... Args>
  void Call(const Track& track, Callback& callback, const Args&... args);
  void BeginFade();
  void ComputePose();
  void FadeBones();
  void MapBones();

  const RigDefinition& _definition;
  std::array<Track, TRACKS> _tracks;
  bool _isHolding = false;  // the tracks are cleared, but still give the pose
  std::size_t _skin = 0;
  std::vector<float> _pose;  // as last drawn
  std::vector<float> _fadeFrom;
  float _fadeLeft = 0;  // seconds
  std::optional<std::int64_t> _drawnInFrame;
  std::vector<Affine> _boneMaps;  // from the picture to the node
};
