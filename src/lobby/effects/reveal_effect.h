/// The flourish with which something new appears: it pops, a ring spreads and stars fly. It comes
/// in four strengths, each a clip.
#pragma once

#include <string>

class ClipPlayer;
class Node;
class ParticleEmitter;

enum class RevealStrength { Plain, Bright, Grand, Supreme };

std::string RevealClip(RevealStrength strength);

/// Adds the effect in front of `subject`, which it scales and which is `size` across.
ClipPlayer& AddRevealEffect(Node& subject, float size);
/// One shower of confetti from the middle of `parent` at each `Play`.
ParticleEmitter& AddConfetti(Node& parent);
/// Sparks that glint all over the middle of `parent` for as long as it is shown.
ParticleEmitter& AddGlitter(Node& parent, float width, float height);
