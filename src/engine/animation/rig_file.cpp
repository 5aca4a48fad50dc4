/*
 * Reads rig and motion files into plain records and checks what can be judged from one file alone.
 * The described structs and the two codecs set how JSON maps to the records; both readers then
 * pass their animations through CheckAnimations. Names of bones, slots and motions are left for
 * the rig's builder to resolve.
 */
#include "engine/animation/rig_file.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "platform/json/json_record.h"

// These lists name the fields that JSON may set. SkinEntry leaves out its name, which comes from
// the key it stands under.
BOOST_DESCRIBE_STRUCT(RigEvent, (), (time, name))
BOOST_DESCRIBE_STRUCT(AnimationEntry, (), (duration, bones, slots, events))
BOOST_DESCRIBE_STRUCT(BoneEntry, (), (name, parent, at))
BOOST_DESCRIBE_STRUCT(SlotEntry, (), (name, bone, alpha))
BOOST_DESCRIBE_STRUCT(SkinEntry, (), (recolor, parts))
BOOST_DESCRIBE_STRUCT(RigFile, (), (art, bones, slots, skins, points, motions, animations))

template <>
struct JsonCodec<Keyframe> {
  // A key is an array: [0.5, 10] sets the time to 0.5 and the value to 10 and leaves the ease at
  // its default, while a third element sets the ease.
  static void Read(const Json& json, Keyframe& key) {
    if (!json.is_array() || json.size() < 2 || json.size() > 3) {
      throw JsonError("expected seconds, a value and perhaps an ease");
    }
    ReadJson(json[0], key.time);
    ReadJson(json[1], key.value);
    if (json.size() == 3) ReadJson(json[2], key.ease);
  }
};

template <>
struct JsonCodec<SkinEntries> {
  static void Read(const Json& json, SkinEntries& skins) {
    // The map does the strict reading of each skin but sorts by name, so the list is filled by
    // walking the JSON's own items instead.
    std::map<std::string, SkinEntry> byName;
    ReadJson(json, byName, JsonMode::Strict);
    for (const auto& entry : json.items()) {
      skins.list.emplace_back(byName[entry.key()]).name = entry.key();
    }
  }
};

namespace {

constexpr std::array<std::string_view, 1> SLOT_CHANNEL_NAMES{"alpha"};

// Holds every channel to a known name, at least one key and times that never fall. Two keys may
// share a time.
void CheckChannels(const AnimationEntry::Channels& parts, std::span<const std::string_view> known,
                   const std::string& field) {
  for (const auto& [part, channels] : parts) {
    for (const auto& [channel, keys] : channels) {
      const auto refuse = [&](const char* problem) {
        throw JsonError(problem, fmt::format("{}.{}.{}", field, part, channel));
      };
      if (std::ranges::find(known, channel) == known.end()) refuse("unknown channel");
      // An empty list counts as sorted, so it needs a test of its own.
      if (keys.empty()) refuse("has no keys");
      if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) refuse("keys are out of order");
    }
  }
}

void CheckAnimation(const AnimationEntry& animation, const std::string& field) {
  if (animation.duration <= 0) throw JsonError("expected more than 0", field + ".duration");
  CheckChannels(animation.bones, BONE_CHANNEL_NAMES, field + ".bones");
  CheckChannels(animation.slots, SLOT_CHANNEL_NAMES, field + ".slots");
  for (std::size_t i = 0; i < animation.events.size(); ++i) {
    const RigEvent& event = animation.events[i];
    // Both ends are allowed: in an animation of 2 seconds an event may lie at 0 or at 2, but not
    // at 2.1.
    if (event.name.empty() || event.time < 0 || event.time > animation.duration) {
      throw JsonError("expected a name, and a time within the animation",
                      fmt::format("{}.events[{}]", field, i));
    }
  }
}

// Adds the file's path to an error, which the checks below it do not know. The prefix makes fields
// match the file's layout: "animations.walk" in a rig, plain "walk" in a motion, whose top level
// is the animations themselves.
void CheckAnimations(const AnimationEntries& animations, std::string_view address,
                     const std::string& fieldPrefix) {
  try {
    for (const auto& [name, animation] : animations) CheckAnimation(animation, fieldPrefix + name);
  } catch (const JsonError& error) {
    throw StartupError(fmt::format("{}: {}", Assets::PathOf(address).string(), error.what()));
  }
}

}  // namespace

RigFile ReadRigFile(std::string_view address) {
  RigFile file;
  Assets::ReadJson(address, file);
  CheckAnimations(file.animations, address, "animations.");
  return file;
}

AnimationEntries ReadMotionFile(std::string_view address) {
  AnimationEntries animations;
  Assets::ReadJson(address, animations);
  CheckAnimations(animations, address, "");
  return animations;
}
