/*
 * Assembles a shot from its spec. The root carries the flight and its direction, while a child
 * carries the sprite, so the picture can spin without changing where the shot points.
 */
#include "battle/projectiles/base_projectile.h"
#include "battle/projectiles/shot_picture.h"
#include "battle/templates/template_specs.h"
#include "battle/visuals/effects.h"
#include "battle/visuals/sort_orders.h"
#include "engine/drawing/sprite_renderer.h"

void BuildProjectile(Node& root, const ProjectileSpec& spec) {
  auto& projectile = root.Add<BaseProjectile>();
  // `isFollowTarget` isn't set, so it keeps its default and these shots chase their target. An
  // `aoeLimit` of 0 means damage to a single target.
  projectile.data = {.heightFactor = spec.heightFactor,
                     .moveSpeed = spec.moveSpeed,
                     .lifeTime = spec.lifeTime,
                     .radiusCollided = spec.radiusCollided,
                     .hitFx = Effects::Find(spec.hitFx),
                     .aoe = spec.aoeLimit > 0};
  projectile.aoeLimit = spec.aoeLimit;
  projectile.percentAoeDame = spec.percentAoeDame;

  // Has to be a direct child of the root, because `ShotPicture` mirrors its parent.
  Node& picture = root.AddChild("Picture");
  picture.Add<SpriteRenderer>(spec.sprite).sortOrder = SortOrders::PROJECTILES;
  picture.Add<ShotPicture>(spec.spin);
}
