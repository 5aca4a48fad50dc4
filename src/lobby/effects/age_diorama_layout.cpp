/*
 * Builds the diorama's frame and scene, with a stage of fixed size that `AgeDiorama` scales. The
 * pictures start without a sprite, and `Show` supplies them.
 */
#include "engine/ui/rect_clip.h"
#include "framework/theme/theme.h"
#include "lobby/effects/age_diorama.h"

namespace {

/// The picture's edges hide under the frame.
constexpr float UNDER_FRAME = 16;
// By tier, from the middle of the stage: the first stands furthest right, away from the stronghold
// at x -215.
constexpr std::array<Vec2, TIER_COUNT> POSTS{{{215, -112}, {95, -122}, {-45, -112}}};

}  // namespace

RectTransform& AddWindow(Node& parent) {
  RectTransform& view = parent.AddRect("View", place::Fill(UNDER_FRAME));
  view.Add<RectClip>();
  // Added after the view, so it is painted over the picture's edges.
  AddImage(parent, "Frame", place::Fill(), "ui/window");
  return view;
}

AgeDiorama& AddAgeDiorama(Node& parent, std::string name, const Placement& placement) {
  RectTransform& root = parent.AddRect(std::move(name), placement);
  auto& diorama = root.Add<AgeDiorama>();
  RectTransform& stage = AddWindow(root).AddRect("Stage", place::Sized(AgeDiorama::STAGE_SIZE));
  diorama.stage = stage;
  diorama.landscape = AddImage(stage, "Landscape", place::Center({0, -205}, {880, 1120}), "");
  diorama.stronghold = AddImage(stage, "Stronghold", place::Center({-215, -5}, {180, 230}), "");
  for (int tier = 0; tier < TIER_COUNT; ++tier) {
    diorama.posts[tier] = stage.AddChild("Post", POSTS[tier]);
    diorama.posts[tier]->SetLocalScale(1.15f * Sprite::UNITS_PER_WORLD_UNIT);
  }
  return diorama;
}
