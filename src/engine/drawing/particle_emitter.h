/// A spray of small sprites. Distances are in the units of the emitter's node, so the same
/// component serves the battlefield and the interface. Particles move with their node.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/drawing/drawable.h"
#include "engine/drawing/sprite.h"

/// Each particle takes a random value between the two.
struct Between {
  float min = 0;
  float max = 0;
};

struct ParticleSettings {
  Sprite sprite;
  int burst = 0;       // particles at the start
  float rate = 0;      // particles a second after it
  float duration = 0;  // seconds of emitting; 0 goes on until stopped
  Between lifeTime{1, 1};
  Between speed;
  Between direction{0, 360};  // degrees
  Between size{1, 1};         // width at birth
  Between spin;               // degrees a second
  Vec2 area{0, 0};            // half the size of the box they are born in
  Vec2 gravity{0, 0};
  float drag = 0;  // share of the speed lost a second
  float endScale = 1;
  std::vector<Color> colors;  // one is picked at birth; all fade out at the end of their life
  bool playOnEnable = true;
  bool useRealTime = false;
};

class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleSettings settings);

  void Play();
  /// Emits no more; the living particles finish.
  void Stop();
  int ParticleCount() const;

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float spin = 0;
    float size = 0;
    float lifeTime = 0;
    float age = 0;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  void MoveParticles(float seconds);
  void EmitFor(float seconds);
  void Emit();
  float Pick(Between range) { return _random.Range(range.min, range.max); }

  ParticleSettings _settings;
  RandomSource _random;
  std::vector<Particle> _particles;
  bool _isEmitting = false;
  float _emittingTime = 0;
  float _owedParticles = 0;
};
