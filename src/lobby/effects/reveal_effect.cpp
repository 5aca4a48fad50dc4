/*
 * Builds the reveal flourish as one `ClipPlayer` with a clip for each strength, and two
 * free-standing particle showers. The clips share the subject, the flash and the ring but have
 * their own stars. A caller plays one by the name that `RevealClip` gives, and `RevealRest` tidies
 * up if the effect is hidden before the clip ends.
 */
#include "lobby/effects/reveal_effect.h"

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/drawing/particle_emitter.h"
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"

namespace {

// Must outlast the longest channel, the ring's 0.6 seconds.
constexpr float REVEAL_TIME = 0.7f;  // seconds

struct Flourish {
  RevealStrength strength;
  float startScale;
  float peakScale;
  float reach;  // of the ring and the flash, in sizes of the subject
  int stars;
};

// Each row becomes a clip. A stronger one starts smaller, overshoots further, reaches wider and
// throws more stars.
constexpr Flourish FLOURISHES[] = {{RevealStrength::Plain, 0.5f, 1.1f, 1.4f, 5},
                                   {RevealStrength::Bright, 0.4f, 1.2f, 1.9f, 12},
                                   {RevealStrength::Grand, 0.3f, 1.3f, 2.5f, 20},
                                   {RevealStrength::Supreme, 0.1f, 1.5f, 3.6f, 40}};

ClipChannel FadingOut(Image& image, float seconds) {
  return {[&image](float alpha) { image.SetAlpha(alpha); }, {{0, 1}, {seconds, 0, Ease::OutQuad}}};
}

// Invisible until a clip's `FadingOut` sets its alpha to 1 at the start.
Image& AddLight(Node& parent, std::string name, std::string_view sprite, float size) {
  Image& light = AddImage(parent, std::move(name), place::Sized(Vec2(size)), sprite);
  light.SetAlpha(0);
  return light;
}

// Speed, size and gravity grow with the subject, so the burst keeps its proportions. For a size of
// 200 and a reach of 1.9, stars leave at 380 to 836.
ParticleEmitter& AddStars(Node& parent, const Flourish& flourish, float size) {
  return parent.AddChild("Stars").Add<ParticleEmitter>(
      ParticleSettings{.sprite = Sprite("effects/star"),
                       .burst = flourish.stars,
                       .lifeTime = {0.45f, 0.9f},
                       .speed = {size * flourish.reach, size * flourish.reach * 2.2f},
                       .size = {size * 0.12f, size * 0.26f},
                       .spin = {-300, 300},
                       .gravity = {0, -size},
                       .drag = 3,
                       .endScale = 0.4f,
                       .colors = {Color::White(), theme::GOLD},
                       .playOnEnable = false});
}

/// Puts everything at rest when it is hidden in the middle of a clip.
class RevealRest : public Component {
 public:
  Ref<Node> subject;

 private:
  void OnDisable() override {
    if (subject) subject->SetLocalScale(1);
    for (Image* light : GetNode().GetAllInChildren<Image>()) light->SetAlpha(0);
  }
};

}  // namespace

// The name under which `AddRevealEffect` stores the clip. `Bright` has the value 1 and gives
// "GachaResultSlot_lv1", so reordering the enum changes the names.
std::string RevealClip(RevealStrength strength) {
  return fmt::format("GachaResultSlot_lv{}", static_cast<int>(strength));
}

ClipPlayer& AddRevealEffect(Node& subject, float size) {
  // A sibling with the subject's placement, not a child, so the subject's pop does not scale the
  // ring, the flash or the stars as well.
  Node& effect = subject.Parent()->AddRect("Reveal", subject.AsRect()->GetPlacement());
  effect.Add<RevealRest>().subject = subject;
  Image& flash = AddLight(effect, "Flash", "effects/glow", size);
  Image& ring = AddLight(effect, "Ring", "effects/ring", size);

  auto& player = effect.Add<ClipPlayer>();
  for (const Flourish& flourish : FLOURISHES) {
    ParticleEmitter& stars = AddStars(effect, flourish, size);
    // For `Bright` the subject goes from 0.4 to 1.2 in 0.14 seconds and settles at 1 by 0.36. The
    // flash has a single scale key and keeps its full reach while it fades; the ring spreads from
    // 0.6 as it fades. The stars are captured by reference, and their emitter is a child of the
    // player's own node.
    player.clips.push_back(
        {.name = RevealClip(flourish.strength),
         .duration = REVEAL_TIME,
         .channels = {Scaling(subject, {{0, flourish.startScale},
                                        {0.14f, flourish.peakScale, Ease::OutQuad},
                                        {0.36f, 1}}),
                      Scaling(flash.GetNode(), {{0, flourish.reach}}), FadingOut(flash, 0.4f),
                      Scaling(ring.GetNode(), {{0, 0.6f}, {0.6f, flourish.reach, Ease::OutCubic}}),
                      FadingOut(ring, 0.6f)},
         .events = {{0, [&stars] { stars.Play(); }}}});
  }
  return player;
}

ParticleEmitter& AddConfetti(Node& parent) {
  return parent.AddChild("Confetti")
      .Add<ParticleEmitter>(ParticleSettings{
          .sprite = Sprite("effects/confetti"),
          .burst = 90,
          .lifeTime = {1.4f, 2.4f},
          .speed = {600, 2000},
          .direction = {25, 155},
          .size = {26, 46},
          .spin = {-500, 500},
          .gravity = {0, -1300},
          .drag = 1.8f,
          .colors = {theme::GOLD, theme::GREEN, theme::RED, theme::BLUE, theme::PURPLE},
          .playOnEnable = false});
}

// The area is given as half extents, hence the halves. `playOnEnable` is left alone here, unlike
// in the bursts above, as no one has to start the glitter.
ParticleEmitter& AddGlitter(Node& parent, float width, float height) {
  return parent.AddChild("Glitter").Add<ParticleEmitter>(
      ParticleSettings{.sprite = Sprite("effects/spark"),
                       .rate = 9,
                       .lifeTime = {0.9f, 1.8f},
                       .speed = {15, 50},
                       .direction = {70, 110},
                       .size = {24, 56},
                       .spin = {-60, 60},
                       .area = {width / 2, height / 2},
                       .endScale = 0.2f,
                       .colors = {Color::White(), theme::GOLD}});
}
