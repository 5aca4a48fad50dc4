#include "engine/audio/rumble.h"

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"

void RumbleController::Play(std::vector<RumblePart> pattern) {
  if (_sentPart) AudioDevice::Rumble(0, 0);
  _sentPart = nullptr;
  _pattern = std::move(pattern);
  _startedAt = Time::RealNow();
}

float RumbleController::Strength() const {
  const RumblePart* part = CurrentPart();
  return part ? part->strength : 0;
}

// Each part is sent with its length, so the motor stops by itself when the frames do.
void RumbleController::Update() {
  const RumblePart* part = CurrentPart();
  if (part && part != _sentPart) AudioDevice::Rumble(part->strength, part->seconds);
  _sentPart = part;
}

const RumblePart* RumbleController::CurrentPart() const {
  double end = _startedAt;
  for (const RumblePart& part : _pattern) {
    end += part.seconds;
    if (Time::RealNow() + Time::TOLERANCE < end) return &part;
  }
  return nullptr;
}
