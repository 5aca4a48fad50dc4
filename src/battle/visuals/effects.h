/// The look of the battlefield's effects. Those that play once are pooled templates; the lasting
/// ones are parts of a unit or a crystal, hidden until their owner shows them.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace Effects {

/// Registers the pooled ones with `Assets`, as "effects/<name>".
void Register();
/// No template for an unknown name.
Template Find(std::string_view name);

Node& AddStunMarker(Node& unit, Vec2 head);
Node& AddSlowMarker(Node& unit, float height);
Node& AddNextUnitMarker(Node& unit);
Node& AddCollapseSmoke(Node& crystal);
/// This one hides itself again.
Node& AddNewAgeGlory(Node& anchor);

}  // namespace Effects
