/// The looping clips with which the interface catches the eye.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

class Node;

/// Drives the node's scale, in a clip of any kind.
ClipChannel Scaling(Node& node, std::vector<Keyframe> keys);

/// Swells by `growth`, a share of its size, and back.
Clip PulseClip(std::string name, Node& node, float growth, float seconds);
/// Rocks to either side and back.
Clip SwayClip(std::string name, Node& node, float degrees, float seconds);
/// Turns clockwise, once in that time.
Clip SpinClip(std::string name, Node& node, float seconds);
/// Rises by `height` and sinks back. The node's place is its parent's origin.
Clip BobClip(std::string name, Node& node, float height, float seconds);
/// Hops and rattles, then rests a moment. The node's place is its parent's origin.
Clip RattleClip(std::string name, Node& node);

/// Plays the clip for as long as `node` is shown, also while the game stands still.
void PlayWhileShown(Node& node, Clip clip);
