/*
 * Builds looping clips out of channels, each a setter for one property of a node together with its
 * keyframes. The channels keep a reference to the node, so it must outlive the clip.
 * `PlayWhileShown` hands a finished clip to a player on a node.
 */
#include "framework/widgets/idle_clips.h"

#include "engine/scene/node.h"

namespace {

Clip Loop(std::string name, float seconds, std::vector<ClipChannel> channels) {
  return {
      .name = std::move(name), .duration = seconds, .channels = std::move(channels), .loop = true};
}

ClipChannel Turning(Node& node, std::vector<Keyframe> keys) {
  return {[&node](float degrees) { node.SetLocalRotation(degrees); }, std::move(keys)};
}

// Writes the whole local position, so x is held at 0 as y moves.
ClipChannel Rising(Node& node, std::vector<Keyframe> keys) {
  return {[&node](float y) { node.SetLocalPosition({0, y}); }, std::move(keys)};
}

}  // namespace

ClipChannel Scaling(Node& node, std::vector<Keyframe> keys) {
  return {[&node](float scale) { node.SetLocalScale(scale); }, std::move(keys)};
}

Clip PulseClip(std::string name, Node& node, float growth, float seconds) {
  // A growth of 0.1 over 2 seconds goes from 1 to 1.1 at 1 second and back to 1 at 2. The first
  // and last keys match, so the loop has no jump.
  const ClipChannel swell = Scaling(node, {{0, 1}, {seconds / 2, 1 + growth}, {seconds, 1}});
  return Loop(std::move(name), seconds, {swell});
}

Clip SwayClip(std::string name, Node& node, float degrees, float seconds) {
  return Loop(std::move(name), seconds,
              {Turning(node, {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}})});
}

Clip SpinClip(std::string name, Node& node, float seconds) {
  // -360 degrees looks the same as 0, which hides the restart, and the linear ease keeps the speed
  // even across it.
  return Loop(std::move(name), seconds, {Turning(node, {{0, 0}, {seconds, -360, Ease::Linear}})});
}

Clip BobClip(std::string name, Node& node, float height, float seconds) {
  return Loop(std::move(name), seconds,
              {Rising(node, {{0, 0}, {seconds / 2, height}, {seconds, 0}})});
}

Clip RattleClip(std::string name, Node& node) {
  const ClipChannel hop =
      Rising(node, {{0, 0}, {0.2f, 14, Ease::OutQuad}, {0.5f, 0, Ease::OutBounce}});
  const ClipChannel rattle =
      Turning(node, {{0, 0}, {0.1f, 11}, {0.22f, -11}, {0.34f, 7}, {0.5f, 0}});
  // Both channels end at 0.5 seconds, which leaves 0.6 of the 1.1 for the rest.
  return Loop(std::move(name), 1.1f, {hop, rattle});
}

void PlayWhileShown(Node& node, Clip clip) {
  auto& player = node.Add<ClipPlayer>();
  // Copy the name before the clip is moved into the list below.
  player.playOnEnable = clip.name;
  player.useRealTime = true;
  player.clips = {std::move(clip)};
}
