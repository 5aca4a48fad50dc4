/// The place where battles are fought, which also stands behind the home screen.
#pragma once

class Node;

/// Adds the background, the crystals' anchors, the controllers, both game modes and the effects.
void AddBattlefield(Node& sceneRoot);
