/*
 * Composes the effects from a few reusable particle layers and builds them into nodes. Functions
 * such as `Puffs` and `Ring` return plain settings, which `Streaming`, `At` and `OnGround` adjust,
 * and `AddLayers` makes one emitter of each layer. `Define` registers a template that builds its
 * layers under a root and hides itself when they are done, while the markers are built straight
 * into a unit or crystal. `Register` has to run before `Find` can return these templates.
 */
#include <algorithm>

#include "battle/visuals/auto_hide_obj.h"
#include "battle/visuals/circling_stars.h"
#include "battle/visuals/effects.h"
#include "battle/visuals/sort_orders.h"
#include "engine/assets/assets.h"
#include "engine/drawing/particle_emitter.h"
#include "engine/drawing/sprite_renderer.h"

namespace {

using Colors = std::vector<Color>;

constexpr Color WHITE = Color::White();
constexpr Color PALE_GOLD = Color::Hex(0xfff09a);
constexpr Color GOLD = Color::Hex(0xffc933);
constexpr Color ORANGE = Color::Hex(0xff8f33);
constexpr Color RED = Color::Hex(0xee4b40);
constexpr Color LIME = Color::Hex(0xb5f06a);
constexpr Color GREEN = Color::Hex(0x6cc936);
constexpr Color PALE_CYAN = Color::Hex(0xd6fbff);
constexpr Color CYAN = Color::Hex(0x5fe0f0);
constexpr Color DEEP_CYAN = Color::Hex(0x2aa9cf);
constexpr Color LILAC = Color::Hex(0xdcb0ff);
constexpr Color PURPLE = Color::Hex(0xa864ec);
constexpr Color DUST = Color::Hex(0xe8cc9a);
constexpr Color PALE_STONE = Color::Hex(0xcfc8bd);
constexpr Color STONE = Color::Hex(0xa39a8d);
constexpr Color SOOT = Color::Hex(0x776e64);

/// What lies on the ground is seen at a slant.
constexpr Vec2 FLAT{1, 0.42f};
constexpr Vec2 CHEST{0, 0.45f};

/// One emitter of an effect.
struct Layer {
  ParticleSettings particles;
  Vec2 position{0, 0};
  bool isOnGround = false;
};

Layer At(Vec2 position, Layer layer) {
  layer.position = position;
  return layer;
}

Layer OnGround(Layer layer) {
  layer.isOnGround = true;
  return layer;
}

/// The same layer as a stream; for 0 seconds, a lasting one.
Layer Streaming(float rate, float seconds, Vec2 area, Layer layer) {
  // The layer's burst is kept: `Puffs(0, ...)` becomes a pure stream, while `Puffs(3, ...)` gives
  // three puffs at once besides it. The area replaces the one that the layer had.
  layer.particles.rate = rate;
  layer.particles.duration = seconds;
  layer.particles.area = area;
  return layer;
}

/// One picture that grows from the first width to the second, and fades.
Layer Swell(std::string_view sprite, Between width, float seconds, Color color) {
  // Both ends of `size` are the starting width, so it does not vary, and `endScale` carries the
  // growth: {2.2, 4.2} ends at about 1.91 times the start. `width.min` must not be 0.
  return {{.sprite = Sprite(sprite),
           .burst = 1,
           .lifeTime = {seconds, seconds},
           .size = {width.min, width.min},
           .endScale = width.max / width.min,
           .colors = {color}}};
}

Layer Flash(float width, Color color) {
  return Swell("effects/glow", {width, width * 1.4f}, 0.16f, color);
}

// Opens from a fifth of its width: a ring of 4 grows from 0.8 to 4.
Layer Ring(float width, float seconds, Color color) {
  return Swell("effects/ring", {width * 0.2f, width}, seconds, color);
}

// In the sprays below, `scale` 1 suits a blow on a foot soldier.

Layer Sparks(int count, float scale, Colors colors) {
  // Speed grows with `scale` but size only with its square root: at scale 4 the speeds are 6.4 to
  // 12.8 and the sizes 0.32 to 0.56, four times and twice those of scale 1.
  return {{.sprite = Sprite("effects/spark"),
           .burst = count,
           .lifeTime = {0.2f, 0.34f},
           .speed = {1.6f * scale, 3.2f * scale},
           .size = {0.16f * std::sqrt(scale), 0.28f * std::sqrt(scale)},
           .spin = {-300, 300},
           .drag = 6,
           .endScale = 0.3f,
           .colors = std::move(colors)}};
}

// The gravity is positive, so the puffs lift while the drag slows their first rush.
Layer Puffs(int count, float scale, Colors colors) {
  return {{.sprite = Sprite("effects/puff"),
           .burst = count,
           .lifeTime = {0.35f, 0.55f},
           .speed = {0.7f * scale, 1.6f * scale},
           .size = {0.34f * scale, 0.5f * scale},
           .spin = {-90, 90},
           .gravity = {0, 1.6f},
           .drag = 4,
           .endScale = 0.45f,
           .colors = std::move(colors)}};
}

// Thrown upward in a fan from 35 to 145 degrees, then pulled down by the gravity.
Layer Debris(int count, float scale) {
  return {{.sprite = Sprite("effects/shard"),
           .burst = count,
           .lifeTime = {0.35f, 0.55f},
           .speed = {1.6f * scale, 2.8f * scale},
           .direction = {35, 145},
           .size = {0.1f * scale, 0.18f * scale},
           .spin = {-500, 500},
           .gravity = {0, -11},
           .colors = {STONE, SOOT}}};
}

/// Small pictures that float upward, or downward at a negative speed.
Layer Drift(std::string_view sprite, int count, float speed, float width, Colors colors) {
  // The direction is fixed at straight up, so the sign of `speed` decides the way: -0.8 gives
  // speeds from -0.56 to -0.8, which fall.
  return {{.sprite = Sprite(sprite),
           .burst = count,
           .lifeTime = {0.6f, 0.9f},
           .speed = {speed * 0.7f, speed},
           .direction = {90, 90},
           .size = {width * 0.7f, width},
           .area = {0.3f, 0.2f},
           .colors = std::move(colors)}};
}

// Sizes and speeds follow `scale`, the counts do not: at 1.6 the ring ends 2.08 wide and the flash
// 2.24.
std::vector<Layer> Blast(float scale, Color core, Color edge, Color smoke) {
  return {Puffs(5, scale * 1.1f, {smoke}), Ring(scale * 1.3f, 0.25f, core),
          Puffs(6, scale * 0.8f, {core, edge}), Flash(scale, core),
          Sparks(6, scale * 1.3f, {WHITE, core})};
}

Node& AddLayers(Node& root, const std::vector<Layer>& layers) {
  for (const Layer& layer : layers) {
    Node& node = root.AddChild("Particles", layer.position);
    // Flattens the whole emitter, so a ring 4 wide is 1.68 high.
    if (layer.isOnGround) node.SetLocalScale(FLAT);
    node.Add<ParticleEmitter>(layer.particles).sortOrder =
        layer.isOnGround ? SortOrders::GROUND : SortOrders::EFFECTS;
  }
  return root;
}

// The slowest layer decides: a stream of 0.15 s whose particles live up to 0.55 s needs 0.7 s. A
// lasting stream has a duration of 0 and would be cut off after one lifetime, so the markers that
// use one do without this.
void HideWhenDone(Node& root, const std::vector<Layer>& layers) {
  float seconds = 0;
  for (const Layer& layer : layers) {
    seconds = std::max(seconds, layer.particles.duration + layer.particles.lifeTime.max);
  }
  root.Add<AutoHideObj>().timeHide = seconds;
}

Node& AddHidden(Node& parent, std::string name, Vec2 position = {}) {
  Node& node = parent.AddChild(std::move(name), position);
  // Switched off before parts are added, so that a hide timer among them starts with the first
  // showing and not during the build.
  node.SetActive(false);
  return node;
}

// A sprite rather than a particle, so it has no lifetime and stays as long as its marker is shown.
void AddGroundRing(Node& parent, Color color) {
  Node& node = parent.AddChild("Ring");
  node.SetLocalScale(FLAT * 0.34f);
  node.Add<SpriteRenderer>(Sprite("effects/ring")).SetColor(color);
}

std::string AddressOf(std::string_view name) { return "effects/" + std::string(name); }

void Define(const std::string& name, std::vector<Layer> layers) {
  // The lambda owns its layers, so it can still build from them after `Define` has returned.
  const auto build = [layers = std::move(layers)](Node& root) {
    HideWhenDone(AddLayers(root, layers), layers);
  };
  Assets::AddTemplate(AddressOf(name), Template::World(name, build));
}

void DefineHits() {
  const Layer pop = Swell("effects/spark", {0.3f, 0.55f}, 0.12f, WHITE);
  Define("hit", {pop, Sparks(4, 1, {GOLD, PALE_GOLD, ORANGE})});
  Define("heavy_hit", {Flash(0.9f, PALE_GOLD), pop, Sparks(8, 1.7f, {GOLD, WHITE, ORANGE})});
  Define("dust_hit", {Puffs(3, 0.55f, {PALE_STONE, WHITE}), pop, Debris(3, 0.8f)});
  Define("energy_hit", {Flash(0.6f, CYAN), pop, Sparks(5, 1, {CYAN, PALE_CYAN})});
  Define("spirit_hit", {Flash(0.7f, GREEN), pop, Sparks(6, 1.2f, {LIME, GREEN})});
  Define("explosion", Blast(1, GOLD, ORANGE, SOOT));
  Define("big_explosion", Blast(1.6f, GOLD, ORANGE, SOOT));
  Define("energy_blast", Blast(0.9f, PALE_CYAN, CYAN, DEEP_CYAN));
  Define("spirit_blast", Blast(1.5f, LIME, LILAC, PURPLE));
  // Puffs and shards have no burst here and come from the streams alone: 40 a second for 0.15 s
  // makes about 6 puffs, and 60 a second about 9 shards.
  Define("slam", {OnGround(Ring(4, 0.35f, WHITE)), OnGround(Ring(3, 0.45f, ORANGE)),
                  Streaming(40, 0.15f, {1.5f, 0.3f}, Puffs(0, 1.1f, {DUST, PALE_STONE})),
                  Streaming(60, 0.15f, {1.3f, 0.2f}, Debris(0, 1.4f))});
}

void DefineComingsAndGoings() {
  Define("puff", {Puffs(8, 1.3f, {WHITE, WHITE, PALE_STONE})});
  Define("big_puff", {Puffs(12, 2, {WHITE, PALE_STONE}), Sparks(10, 2.4f, {GOLD, PALE_GOLD})});
  Define("rise", {OnGround(Ring(2.4f, 0.6f, CYAN)),
                  Streaming(18, 0.6f, {0.5f, 0.05f}, Puffs(3, 0.9f, {DUST, PALE_STONE})),
                  Streaming(16, 0.6f, {0.4f, 0.05f}, Debris(4, 1.3f))});
  // The rings spread from the origin, but the rest bursts 0.6 to the left of it, the way the enemy
  // team advances.
  Define("push_back",
         {OnGround(Ring(9, 0.5f, RED)), OnGround(Ring(7, 0.65f, WHITE)),
          At({-0.6f, 0.8f}, Flash(3, RED)), At({-0.6f, 0.5f}, Puffs(10, 2, {PALE_STONE, STONE})),
          At({-0.6f, 0.8f}, Sparks(14, 4, {RED, ORANGE, GOLD}))});
}

void DefineSpells() {
  Define("buff", {OnGround(Ring(1.2f, 0.5f, LIME)), At(CHEST, Flash(1.1f, LIME)),
                  At(CHEST, Drift("effects/arrow_up", 4, 1.2f, 0.3f, {GREEN, LIME}))});
  Define("magic_stun", {At(CHEST, Ring(1.3f, 0.3f, GOLD)), At(CHEST, Flash(1.2f, PALE_GOLD)),
                        At(CHEST, Sparks(7, 1.5f, {GOLD, WHITE}))});
  Define("frost", {OnGround(Ring(1.2f, 0.5f, CYAN)),
                   At(CHEST, Drift("effects/snowflake", 5, 0.6f, 0.28f, {PALE_CYAN, CYAN}))});
}

}  // namespace

void Effects::Register() {
  DefineHits();
  DefineComingsAndGoings();
  DefineSpells();
}

Template Effects::Find(std::string_view name) { return Assets::FindTemplate(AddressOf(name)); }

Node& Effects::AddStunMarker(Node& unit, Vec2 head) {
  // The orbit in `CirclingStars` reaches 0.08 above its centre, so lowering the centre by as much
  // puts its highest point level with `head`.
  Node& marker = AddHidden(unit, "StunMarker", head - Vec2{0, 0.08f});
  marker.Add<CirclingStars>().SetColor(GOLD);
  return marker;
}

Node& Effects::AddSlowMarker(Node& unit, float height) {
  Node& marker = AddHidden(unit, "SlowMarker");
  AddGroundRing(marker, CYAN.WithAlpha(0.8f));
  // The negative speed lets the flakes fall from near the top of the unit.
  const Layer snow = Drift("effects/snowflake", 1, -0.8f, 0.26f, {CYAN, PALE_CYAN, DEEP_CYAN});
  return AddLayers(marker, {At({0, height * 0.9f}, Streaming(4, 0, {0.3f, 0.1f}, snow))});
}

Node& Effects::AddNextUnitMarker(Node& unit) {
  Node& marker = AddHidden(unit, "NextUnitMarker");
  AddGroundRing(marker, GOLD);
  const Layer glitter = Drift("effects/spark", 1, 1.2f, 0.26f, {GOLD, PALE_GOLD});
  return AddLayers(marker, {At({0, 0.2f}, Streaming(7, 0, {0.42f, 0.1f}, glitter))});
}

// The smoke stops early enough to have cleared when the building is gone.
Node& Effects::AddCollapseSmoke(Node& crystal) {
  const Vec2 base{0.8f, 0.08f};
  const Vec2 gem{0, 1.4f};
  // No timer hides this node. Its last puffs are gone after 1.15 + 0.55 = 1.7 s, which is the time
  // to compare when the collapse is made shorter.
  return AddLayers(AddHidden(crystal, "Smoke"),
                   {At({0, -0.2f}, Streaming(55, 1.15f, base, Puffs(6, 1.5f, {PALE_STONE, STONE}))),
                    Streaming(16, 1, base, Debris(8, 1.6f)), At(gem, Flash(2.6f, WHITE)),
                    At(gem, Ring(3, 0.4f, WHITE)), At(gem, Sparks(16, 3, {WHITE, PALE_GOLD}))});
}

Node& Effects::AddNewAgeGlory(Node& anchor) {
  const Vec2 middle{0, 1};
  const Layer stars = Drift("effects/star", 4, 1.6f, 0.3f, {GOLD, PALE_GOLD, WHITE});
  const std::vector<Layer> layers{OnGround(Ring(4, 0.8f, GOLD)),
                                  At(middle, Swell("effects/rays", {2.2f, 4.2f}, 1.1f, PALE_GOLD)),
                                  At(middle, Streaming(16, 1, {0.85f, 0.7f}, stars))};
  Node& glory = AddLayers(AddHidden(anchor, "NewAgeGlory"), layers);
  // The stars outlast the rays' 1.1 s: 1 s of stream and up to 0.9 s of life keep the node shown
  // for 1.9 s.
  HideWhenDone(glory, layers);
  return glory;
}
