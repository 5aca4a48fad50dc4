/*
 * Tells the drawing code what a component is for, running the chain of dynamic casts once for each
 * class in a run and looking the answer up afterwards.
 */
#include "engine/drawing/draw_role.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/per_run.h"
#include "engine/drawing/drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"

namespace {

struct KnownRoles : std::unordered_map<const std::type_info*, DrawRole> {};

// The first match wins, and callers rely on the answer for their static casts.
DrawRole Classify(const Component* component) {
  if (dynamic_cast<const Drawable*>(component)) return DrawRole::Drawable;
  if (dynamic_cast<const DrawGroup*>(component)) return DrawRole::Group;
  if (dynamic_cast<const CanvasGroup*>(component)) return DrawRole::Fade;
  if (dynamic_cast<const RectClip*>(component)) return DrawRole::Clip;
  if (dynamic_cast<const Button*>(component)) return DrawRole::Button;
  return DrawRole::None;
}

}  // namespace

DrawRole RoleOf(const Component& component) {
  // Being enabled belongs to the single component, so it is tested before the lookup and not
  // stored with the class.
  if (!component.IsActiveAndEnabled()) return DrawRole::None;
  const auto [known, isNew] = PerRun<KnownRoles>().try_emplace(&typeid(component));
  if (isNew) known->second = Classify(&component);
  return known->second;
}
