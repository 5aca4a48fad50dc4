/// The stage on which battles are fought.
#pragma once

class Node;

/// The background, the lane with its walls and collision rules, the `CrystalController` with its
/// anchors, and the `VfxController`. `parent` stands at the origin of the world.
void AddBattleScenery(Node& parent);
