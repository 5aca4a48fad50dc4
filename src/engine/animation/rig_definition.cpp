/*
 * Turns a rig's JSON file into a RigDefinition whose parts refer to each other by index, and keeps
 * each result for the run. Load looks in the run's library first; on a miss a RigBuilder reads the
 * file, opens its art and resolves bones, slots, skins, points and animations in that order.
 * Motion files go through LoadMotion into the same library, so rigs that share a motion share one
 * parsed copy. A bad name or sprite ends the build with a StartupError before anything of that rig
 * is stored.
 */
#include "engine/animation/rig_definition.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/rig_file.h"
#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "platform/startup_error.h"

namespace {

constexpr int NOT_FOUND = -1;
// One bone's stretch of the setup pose, in the order of BoneChannel: x, y and rotation at 0, both
// scales at 1.
constexpr std::array<float, BONE_CHANNELS> BONE_AT_REST{0, 0, 0, 1, 1};

struct RigLibrary {
  std::map<std::string, RigDefinition, std::less<>> rigs;
  std::map<std::string, AnimationEntries> motions;
};

// The reference stays good while the library lives, since a std::map does not move its entries
// when others are added. AddAnimations relies on this when it keeps pointers into several motions
// at once.
const AnimationEntries& LoadMotion(const std::string& address) {
  auto& motions = PerRun<RigLibrary>().motions;
  if (!motions.contains(address)) motions.emplace(address, ReadMotionFile(address));
  return motions.at(address);
}

template <class Entry>
int IndexOf(const std::vector<Entry>& entries, const std::string& name) {
  // Finds the first match, so comparing the answer with an entry's own index also shows
  // duplicates: the second of two bones named "arm" gets the index of the first and is refused.
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? NOT_FOUND : static_cast<int>(found - entries.begin());
}

/// Resolves the names of one rig's file.
class RigBuilder {
 public:
  explicit RigBuilder(std::string_view name)
      : _address(fmt::format("rigs/{}.json", name)),
        _file(ReadRigFile(_address)),
        _picture(OpenSprite(_file.art, "art")) {
    _rig.name = name;
  }

  // Consumes the builder, since it moves the finished rig out. Bones must all be added before
  // slots: setupPose is filled by appending, and AlphaIndex expects every bone channel to come
  // before the first alpha.
  RigDefinition Build() && {
    for (int i = 0; i < std::ssize(_file.bones); ++i) AddBone(i);
    for (int i = 0; i < std::ssize(_file.slots); ++i) AddSlot(i);
    // A file without skins gets one with no name, no recolor and no replaced parts, so each slot
    // shows the group of its own name.
    if (_file.skins.list.empty()) _file.skins.list.emplace_back();
    for (const SkinEntry& skin : _file.skins.list) AddSkin(skin);
    for (const auto& [name, place] : _file.points) _rig.points[name] = FromPicture(place);
    AddAnimations();
    return std::move(_rig);
  }

 private:
  void Require(bool holds, std::string_view field, std::string_view problem) const {
    if (!holds) Refuse(field, problem);
  }

  // Being noreturn lets OpenSprite end in its catch block without returning a sprite.
  [[noreturn]] void Refuse(std::string_view field, std::string_view problem) const {
    throw StartupError(
        fmt::format("{}: {}: {}", Assets::PathOf(_address).string(), field, problem));
  }

  Sprite OpenSprite(const std::string& name, std::string_view field) const {
    try {
      return Sprite(name);
    } catch (const StartupError& error) {
      Refuse(field, error.what());
    }
  }

  // Flips y from downward to upward, then moves the origin to the pivot, which is a fraction of
  // the size. In a picture of 80 by 100 with its pivot at (0.5, 0), the place (40, 30) becomes
  // (40, 70) and then (0, 70).
  Vec2 FromPicture(PicturePlace place) const {
    return Vec2{place[0], _picture.Size().y - place[1]} - _picture.Pivot() * _picture.Size();
  }

  void AddBone(int index) {
    const BoneEntry& bone = _file.bones[index];
    const std::string field = fmt::format("bones[{}]", index);
    Require(!bone.name.empty() && IndexOf(_file.bones, bone.name) == index, field + ".name",
            "expected a name of its own");
    const int parent = IndexOf(_file.bones, bone.parent);
    // Demanding an earlier index rules out cycles and a bone that is its own parent, and lets a
    // single pass through the list meet each parent before its children.
    Require(bone.parent.empty() || (parent != NOT_FOUND && parent < index), field + ".parent",
            "expected an earlier bone");
    Require(bone.at.has_value(), field + ".at", "is missing");
    _rig.bones.push_back(
        {bone.parent.empty() ? RigDefinition::NO_PARENT : parent, FromPicture(*bone.at)});
    _rig.setupPose.insert(_rig.setupPose.end(), BONE_AT_REST.begin(), BONE_AT_REST.end());
  }

  void AddSlot(int index) {
    const SlotEntry& slot = _file.slots[index];
    const std::string field = fmt::format("slots[{}]", index);
    Require(!slot.name.empty() && IndexOf(_file.slots, slot.name) == index, field + ".name",
            "expected a name of its own");
    const int bone = IndexOf(_file.bones, slot.bone);
    Require(bone != NOT_FOUND, field + ".bone", "unknown bone");
    _rig.slotBones.push_back(bone);
    _rig.setupPose.push_back(slot.alpha);
  }

  void AddSkin(const SkinEntry& entry) {
    const std::string field = "skins." + entry.name;
    // Checked on its own because the loop below walks the file's slots and would silently pass
    // over a part whose slot does not exist.
    for (const auto& [slot, group] : entry.parts) {
      Require(IndexOf(_file.slots, slot) != NOT_FOUND, field + ".parts." + slot, "unknown slot");
    }
    RigDefinition::Skin& skin = _rig.skins.emplace_back(entry.name);
    const std::string recolor = entry.recolor.empty() ? "" : "@" + entry.recolor;
    // Adds one sprite for each slot, in slot order, so a slot's index also finds its part in every
    // skin. With art "hero", a slot "arm" mapped to "sleeve" and the recolor "red", the sprite is
    // "hero#sleeve@red"; an unmapped slot would give "hero#arm@red".
    for (const SlotEntry& slot : _file.slots) {
      const std::string& group =
          entry.parts.contains(slot.name) ? entry.parts.at(slot.name) : slot.name;
      skin.parts.push_back(OpenSprite(_file.art + "#" + group + recolor,
                                      fmt::format("{}, slots[{}]", field, skin.parts.size())));
    }
  }

  // Gathers animations by name, where a later one replaces an earlier one: motions in the order
  // listed, then the rig's own. If two motions and the rig all have "walk", the rig's is used.
  // Only the winners are resolved, and they end up sorted by name without duplicates.
  void AddAnimations() {
    std::map<std::string, const AnimationEntry*> chosen;
    for (std::size_t i = 0; i < _file.motions.size(); ++i) {
      const std::string address = fmt::format("rigs/motions/{}.json", _file.motions[i]);
      Require(Assets::Exists(address), fmt::format("motions[{}]", i), "unknown motion");
      for (const auto& [name, entry] : LoadMotion(address)) chosen[name] = &entry;
    }
    for (const auto& [name, entry] : _file.animations) {
      RequireOwnParts(entry, "animations." + name);
      chosen[name] = &entry;
    }
    for (const auto& [name, entry] : chosen) _rig.animations.push_back(Resolve(name, *entry));
  }

  // Only a shared motion may key what this rig lacks; in its own animations that is a slip.
  void RequireOwnParts(const AnimationEntry& entry, const std::string& field) const {
    for (const auto& [bone, channels] : entry.bones) {
      Require(IndexOf(_file.bones, bone) != NOT_FOUND, field + ".bones." + bone, "unknown bone");
    }
    for (const auto& [slot, channels] : entry.slots) {
      Require(IndexOf(_file.slots, slot) != NOT_FOUND, field + ".slots." + slot, "unknown slot");
    }
  }

  RigAnimation Resolve(const std::string& name, const AnimationEntry& entry) const {
    RigAnimation animation{.name = name, .duration = entry.duration, .events = entry.events};
    // Events at the same time keep the order they have in the file, as the sort is stable.
    std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
    for (const auto& [boneName, channels] : entry.bones) {
      const int bone = IndexOf(_file.bones, boneName);
      // A bone this rig lacks is passed over, so one motion can serve rigs with different
      // skeletons.
      if (bone == NOT_FOUND) continue;
      for (std::size_t channel = 0; channel < BONE_CHANNELS; ++channel) {
        const auto keys = channels.find(std::string(BONE_CHANNEL_NAMES[channel]));
        if (keys == channels.end()) continue;
        // Each bone owns BONE_CHANNELS places in a row: the rotation, channel 2, of bone 3 is at 3
        // * 5 + 2 = 17.
        animation.channels.push_back({bone * BONE_CHANNELS + channel, keys->second});
      }
    }
    for (const auto& [slotName, channels] : entry.slots) {
      const int slot = IndexOf(_file.slots, slotName);
      // The lookup of "alpha" cannot fail past this point, because reading the file refused any
      // other slot channel and only an empty set lacks it.
      if (slot == NOT_FOUND || channels.empty()) continue;
      animation.channels.push_back({_rig.AlphaIndex(slot), channels.at("alpha")});
    }
    return animation;
  }

  // The order of these members matters, as they are initialized in it: the file is read from the
  // address, the picture is named by the file, and an error in opening it reports the address.
  std::string _address;
  RigFile _file;
  Sprite _picture;
  RigDefinition _rig;
};

}  // namespace

const RigDefinition& RigDefinition::Load(std::string_view name) {
  auto& rigs = PerRun<RigLibrary>().rigs;
  const auto found = rigs.find(name);
  if (found != rigs.end()) return found->second;
  // The build finishes before the entry is made, so a rig that throws leaves nothing behind in the
  // library.
  return rigs.emplace(name, RigBuilder(name).Build()).first->second;
}

std::vector<std::string> RigDefinition::CheckAll() {
  std::vector<std::string> names;
  for (const std::string& address : Assets::List("rigs", ".json")) {
    // Motions are loaded by themselves too, which checks even those that no rig lists.
    if (address.starts_with("rigs/motions/")) {
      LoadMotion(address);
    } else {
      // A rig's name is its path below "rigs" without the extension: "rigs/foes/rat.json" gives
      // "foes/rat".
      auto file = std::filesystem::path(address).lexically_relative("rigs");
      names.push_back(Load(file.replace_extension().string()).name);
    }
  }
  return names;
}

// The pointer leads into this definition's own list; null means that the rig has no such
// animation.
const RigAnimation* RigDefinition::FindAnimation(std::string_view animation) const {
  const auto found = std::ranges::find(animations, animation, &RigAnimation::name);
  return found == animations.end() ? nullptr : &*found;
}
