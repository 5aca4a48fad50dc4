#include "battle/projectiles/base_projectile.h"
#include "battle/templates/template_specs.h"
#include "battle/visuals/effects.h"
#include "battle/visuals/sort_orders.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite_renderer.h"

namespace {

/// Tumbles a shot's picture or, without spin, keeps it the right way up when it flies to the left.
class ShotPicture : public Component {
 public:
  explicit ShotPicture(float spin) : _spin(spin) {}

 private:
  void LateUpdate() override {
    Node& shot = *GetNode().Parent();
    shot.SetLocalScale({1, shot.ToWorld().xAxis.x < 0 ? -1 : 1});
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _spin * Time::Delta(), 360.f));
  }

  float _spin;
};

}  // namespace

void BuildProjectile(Node& root, const ProjectileSpec& spec) {
  auto& projectile = root.Add<BaseProjectile>();
  projectile.data = {.heightFactor = spec.heightFactor,
                     .moveSpeed = spec.moveSpeed,
                     .lifeTime = spec.lifeTime,
                     .radiusCollided = spec.radiusCollided,
                     .hitFx = Effects::Find(spec.hitFx),
                     .aoe = spec.aoeLimit > 0};
  projectile.aoeLimit = spec.aoeLimit;
  projectile.percentAoeDame = spec.percentAoeDame;

  Node& picture = root.AddChild("Picture");
  picture.Add<SpriteRenderer>(spec.sprite).sortOrder = SortOrders::PROJECTILES;
  picture.Add<ShotPicture>(spec.spin);
}
