/// A rig's file with its motions, checked, and with every name resolved to an index. It is read
/// once a run and shared by all figures of its kind. Places are SVG units from the picture's
/// pivot, y upward.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframe.h"
#include "engine/drawing/sprite.h"

/// Everything that animations change, as one list: the channels of each bone, then the alpha of
/// each slot.
using RigPose = std::vector<float>;

enum BoneChannel { BONE_X, BONE_Y, BONE_ROTATION, BONE_SCALE_X, BONE_SCALE_Y, BONE_CHANNELS };

struct RigEvent {
  float time = 0;
  std::string name;
};

struct RigAnimation {
  struct Channel {
    std::size_t poseIndex;
    std::vector<Keyframe> keys;
  };

  std::string name;
  float duration = 0;
  std::vector<Channel> channels;
  std::vector<RigEvent> events;  // in order of time
};

struct RigDefinition {
  static constexpr int NO_PARENT = -1;

  struct Bone {
    int parent;  // comes earlier in the list
    Vec2 joint;
  };
  struct Skin {
    std::string name;
    std::vector<Sprite> parts;  // one for each slot
  };

  /// Throws `StartupError` naming the file and the field.
  static const RigDefinition& Load(std::string_view name);
  /// Loads every rig of the game, so that a bad one stops the start. Answers their names.
  static std::vector<std::string> CheckAll();

  const RigAnimation* FindAnimation(std::string_view animation) const;
  std::size_t AlphaIndex(std::size_t slot) const { return bones.size() * BONE_CHANNELS + slot; }

  std::string name;
  std::vector<Bone> bones;
  std::vector<int> slotBones;  // back to front
  std::vector<Skin> skins;     // at least one
  std::map<std::string, Vec2, std::less<>> points;
  std::vector<RigAnimation> animations;
  RigPose setupPose;
};
