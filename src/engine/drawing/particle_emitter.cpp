/*
 * Simulates short-lived sprites in the space of the emitter's node. Each call of Animate first
 * ages and moves the living particles, then adds new ones while emitting is on. Draw changes
 * nothing: it works out size and opacity from each particle's age. Stopping only ends the supply,
 * while disabling also clears what is still in flight.
 */
#include "engine/drawing/particle_emitter.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/drawing/painter.h"

namespace {

/// The last share of its life, in which a particle fades out.
constexpr float FADING_SHARE = 0.35f;

/// Gives each emitter a sequence of its own without drawing on the game's.
struct EmitterSeeds : RandomSource {};

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings)
    : _settings(std::move(settings)), _random(PerRun<EmitterSeeds>().Bits()) {
  // Room for the burst and for what the rate can keep alive at once: a burst of 10 and a rate of
  // 20 with lives up to 1.5 seconds reserve 10 + 30 + 1.
  const float streamed = std::ceil(_settings.rate * _settings.lifeTime.max);
  _particles.reserve(_settings.burst + static_cast<int>(streamed) + 1);
}

// Particles from an earlier run stay alive, and the new burst joins them.
void ParticleEmitter::Play() {
  _isEmitting = true;
  _emittingTime = 0;
  _owedParticles = 0;
  for (int i = 0; i < _settings.burst; ++i) Emit();
}

void ParticleEmitter::Stop() { _isEmitting = false; }

int ParticleEmitter::ParticleCount() const { return static_cast<int>(_particles.size()); }

void ParticleEmitter::OnEnable() {
  if (_settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  _particles.clear();
}

void ParticleEmitter::Animate() {
  // Real time has no cap of its own, and a stall must not end in a flood.
  const float seconds =
      _settings.useRealTime ? std::min(Time::RealDelta(), Time::LONGEST_FRAME) : Time::Delta();
  // Moves before emitting, so that a newborn is first drawn at its birthplace with age 0.
  MoveParticles(seconds);
  if (_isEmitting) EmitFor(seconds);
}

void ParticleEmitter::MoveParticles(float seconds) {
  // An exponential makes the drag independent of the frame rate: two steps of 0.1 seconds keep the
  // same share as one of 0.2.
  const float keptSpeed = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + _settings.gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Leaves only ages below the life time, which keeps `lived` in Draw below 1.
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifeTime; });
}

void ParticleEmitter::EmitFor(float seconds) {
  // Shortens the last step to what is left: with a duration of 1 and 0.95 already spent, a step of
  // 0.1 emits for 0.05. Stop only clears the flag, so this remainder is still emitted below.
  if (_settings.duration > 0 && _emittingTime + seconds >= _settings.duration) {
    seconds = _settings.duration - _emittingTime;
    Stop();
  }
  _emittingTime += seconds;
  // The fraction carries over between frames: a rate of 30 at 60 frames a second owes 0.5 each
  // time and emits on every second frame.
  for (_owedParticles += _settings.rate * seconds; _owedParticles >= 1; --_owedParticles) Emit();
}

void ParticleEmitter::Emit() {
  const float direction = Pick(_settings.direction) * RADIANS_PER_DEGREE;
  Particle particle{
      .position = _settings.area * Vec2{Pick({-1, 1}), Pick({-1, 1})},
      .velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(_settings.speed),
      .spin = Pick(_settings.spin),
      .size = Pick(_settings.size),
      .lifeTime = Pick(_settings.lifeTime),
  };
  if (particle.spin != 0) particle.rotation = Pick({0, 360});
  const auto& colors = _settings.colors;
  if (!colors.empty()) particle.color = colors[_random.Range(0, static_cast<int>(colors.size()))];
  // Draw divides by the life time, so a particle without one is never kept.
  if (particle.lifeTime > 0) _particles.push_back(particle);
}

void ParticleEmitter::Draw(Painter& painter) {
  if (!_settings.sprite) return;
  const float spriteWidth = _settings.sprite.Size().x;
  for (const Particle& particle : _particles) {
    const float lived = particle.age / particle.lifeTime;
    // Turns a width in node units into a scale for SVG units: size 2 with a sprite 100 wide gives
    // 0.02 at birth.
    const float scale = particle.size * std::lerp(1.f, _settings.endScale, lived) / spriteWidth;
    Color color = particle.color * GetColor();
    // Full until 65% of the life is over, then falling evenly: at 0.825 the factor is 0.175 / 0.35
    // = 0.5.
    color.a *= Clamp01((1 - lived) / FADING_SHARE);
    painter.Paint(_settings.sprite,
                  Affine::Compose(particle.position, particle.rotation, {scale, scale}), color);
  }
}
