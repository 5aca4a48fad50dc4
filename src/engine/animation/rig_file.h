/// The files under `assets/rigs/` as they are written; `docs/art.md` explains their fields.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig_definition.h"

struct AnimationEntry {
  /// Keys by the name of a bone or slot, then by channel.
  using Channels = std::map<std::string, std::map<std::string, std::vector<Keyframe>>>;

  float duration = 0;
  Channels bones;
  Channels slots;
  std::vector<RigEvent> events;
};

/// Animations by name: the whole of a motion's file.
using AnimationEntries = std::map<std::string, AnimationEntry>;

/// From the top left of the picture.
using PicturePlace = std::array<float, 2>;

struct BoneEntry {
  std::string name;
  std::string parent;
  std::optional<PicturePlace> at;
};

struct SlotEntry {
  std::string name;
  std::string bone;
  float alpha = 1;
};

struct SkinEntry {
  std::string name;
  std::string recolor;
  std::map<std::string, std::string> parts;
};

/// In the order of the file, since the first is worn to begin with.
struct SkinEntries {
  std::vector<SkinEntry> list;
};

struct RigFile {
  std::string art;
  std::vector<BoneEntry> bones;
  std::vector<SlotEntry> slots;
  SkinEntries skins;
  std::map<std::string, PicturePlace> points;
  std::vector<std::string> motions;
  AnimationEntries animations;
};

/// In the order of `BoneChannel`.
inline constexpr std::array<std::string_view, BONE_CHANNELS> BONE_CHANNEL_NAMES{
    "x", "y", "rotation", "scaleX", "scaleY"};

// These check the form of a file and all of its animations, but no name that refers to something
// else. They throw `StartupError` naming the file and the field.

RigFile ReadRigFile(std::string_view address);
AnimationEntries ReadMotionFile(std::string_view address);
