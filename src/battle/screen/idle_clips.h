/// The looping clips with which the battle's interface catches the eye.
#pragma once

#include <string>

#include "engine/animation/clip_player.h"

class Node;

/// Swells by `growth`, a share of its size, and back.
Clip PulseClip(std::string name, Node& node, float growth, float seconds);
/// Rocks to either side and back.
Clip SwayClip(std::string name, Node& node, float degrees, float seconds);
/// Hops and rattles, then rests a moment. The node's place is its parent's origin.
Clip RattleClip(std::string name, Node& node);

/// Plays the clip for as long as `node` is shown, also while the game stands still.
void PlayWhileShown(Node& node, Clip clip);
