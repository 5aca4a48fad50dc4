/*
 * Builds the take-off scene from back to front: sky, glitter, rushing stars, light, pad and ship.
 * `AddEffectTravel` hands `EffectTravel` the ship, both ends of its flight and the three emitters
 * that run only during it. The glitter and the ship's hovering are left out of that list and go on
 * while the scene is shown.
 */
#include "engine/drawing/particle_emitter.h"
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/evolve/effect_travel.h"

namespace {

constexpr Vec2 SHIP_SIZE{560, 400};
constexpr Color CRYSTAL = Color::Hex(0x5fe0f0);
constexpr float HOVER_HEIGHT = 24;
constexpr float HOVER_TIME = 2.4f;  // seconds

// The bobbing moves the hull inside `ufo` and not `ufo` itself, whose position `PlaceShip` sets
// during the flight. The two motions add up instead of overwriting each other.
void AddHoveringShip(Node& ufo) {
  Node& hull = AddImage(ufo, "Hull", place::Fill(), "scenes/time_ship").GetNode();
  PlayWhileShown(hull, BobClip("hover", hull, HOVER_HEIGHT, HOVER_TIME));
}

// A child of the ship, so it travels along. The angles lie 8 degrees to either side of 270,
// straight down.
ParticleEmitter& AddExhaust(Node& ufo) {
  return ufo.AddChild("Exhaust", {0, -130})
      .Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("effects/glow"),
                                             .rate = 110,
                                             .lifeTime = {0.35f, 0.6f},
                                             .speed = {500, 1000},
                                             .direction = {262, 278},
                                             .size = {120, 220},
                                             .area = {60, 0},
                                             .endScale = 0.2f,
                                             .colors = {CRYSTAL, Color::White()},
                                             .playOnEnable = false});
}

// Belongs to the pad and stays behind when the ship leaves. From 170 to 370 degrees the puffs fly
// sideways and down, up to 10 degrees above the horizontal on either side, and the positive
// gravity then lifts them.
ParticleEmitter& AddDust(Node& pad) {
  return pad.AddChild("Dust", {0, 40})
      .Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("effects/puff"),
                                             .burst = 10,
                                             .rate = 26,
                                             .lifeTime = {0.5f, 0.9f},
                                             .speed = {400, 900},
                                             .direction = {170, 370},
                                             .size = {90, 160},
                                             .spin = {-90, 90},
                                             .area = {120, 10},
                                             .gravity = {0, 400},
                                             .drag = 2.5f,
                                             .endScale = 1.7f,
                                             .colors = {Color::White(), theme::PURPLE},
                                             .playOnEnable = false});
}

// Stars that fall straight down make the ship seem to climb faster than it moves.
ParticleEmitter& AddRushingStars(Node& sky) {
  return sky.AddChild("Stars").Add<ParticleEmitter>(
      ParticleSettings{.sprite = Sprite("effects/spark"),
                       .rate = 90,
                       .lifeTime = {0.4f, 0.8f},
                       .speed = {900, 2200},
                       .direction = {270, 270},
                       .size = {30, 80},
                       .area = {500, 800},
                       .colors = {Color::White(), CRYSTAL, theme::GOLD},
                       .playOnEnable = false});
}

}  // namespace

EffectTravel& AddEffectTravel(Node& parent) {
  RectTransform& sky = parent.AddRect("EffectTravel", place::Fill());
  auto& effect = sky.Add<EffectTravel>();
  AddImage(sky, "Space", place::Fill(), "scenes/time_rift").fit = ImageFit::Cover;
  AddGlitter(sky, 900, 900);
  ParticleEmitter& stars = AddRushingStars(sky);

  // Used for both `posBegin` and the ship, so the first step of a flight does not make it jump.
  const Placement rest = place::Center({0, 20}, SHIP_SIZE);
  effect.bg = theme::AddGlow(sky, "Light", place::Center({0, 20}, {900, 900}), CRYSTAL).GetNode();
  Node& pad =
      AddImage(sky, "Pad", place::Center({0, -340}, {640, 280}), "scenes/launch_pad").GetNode();
  // The glow sprite, stretched flat and tinted dark, serves as a soft shadow. It is a child of the
  // pad, but `EffectTravel` switches it by itself.
  Image& shadow = AddImage(pad, "Shadow", place::Center({0, 70}, {460, 100}), "effects/glow");
  shadow.fit = ImageFit::Stretch;
  shadow.SetColor(theme::NIGHT);
  effect.shadow = shadow.GetNode();
  ParticleEmitter& dust = AddDust(pad);

  effect.posBegin = sky.AddRect("Rest", rest);
  // Hangs from the top edge, so it is out of view at any screen height: raised by 400 + 100 = 500,
  // a ship 400 high has its lower edge 100 above the parent.
  effect.posFly = sky.AddRect("Away", place::Top({0, SHIP_SIZE.y + 100}, SHIP_SIZE));
  effect.ufo = sky.AddRect("Ship", rest);
  // `AddExhaust` runs before `AddHoveringShip`, which puts the jet behind the hull.
  effect.particleSystems = {stars, dust, AddExhaust(*effect.ufo)};
  AddHoveringShip(*effect.ufo);
  return effect;
}
