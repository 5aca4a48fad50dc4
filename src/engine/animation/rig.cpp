/*
 * Plays animations on several tracks and draws the figure that they give together. Animate only
 * moves the playheads and runs the callbacks; Draw works out the pose from those playheads, blends
 * in what is left of a fade, chains the bones into maps and paints the parts. Each track has a
 * count that changes when its playing ends, so that a loop in the middle of callbacks notices that
 * its track was taken over.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/animation/rig_definition.h"
#include "engine/core/guarded.h"
#include "engine/drawing/painter.h"

namespace {

constexpr float FADE_TIME = 0.08f;  // seconds
constexpr float TO_NODE_UNITS = 1 / Sprite::UNITS_PER_WORLD_UNIT;
constexpr float FULL_TURN = 360;

[[noreturn]] void ThrowUnknown(const RigDefinition& rig, std::string_view kind,
                               std::string_view name) {
  throw std::invalid_argument(fmt::format("the rig {} has no {} {}", rig.name, kind, name));
}

}  // namespace

Rig::Rig(std::string_view name)
    : _definition(RigDefinition::Load(name)),
      _pose(_definition.setupPose),
      _fadeFrom(_pose),
      _boneMaps(_definition.bones.size()) {}

Rig::~Rig() = default;

RigTrack& Rig::Play(int number, std::string_view name, bool loop) {
  Track& track = _tracks.at(number);
  // Looked up before anything changes, so an unknown name leaves the track as it was.
  const RigAnimation* animation = _definition.FindAnimation(name);
  if (!animation) ThrowUnknown(_definition, "animation", name);

  // A rig without a playing track only holds a pose, which the new animation replaces whole.
  if (_isHolding) SetToSetupPose();
  BeginFade();
  track.End();
  track.animation = animation;
  track.playhead.Start(animation->duration, loop);
  return track.settings;
}

void Rig::Track::End() {
  settings = {};
  ++playing;
}

// The animations and playheads stay in place, so ComputePose still finds the pose while Animate
// passes the tracks by.
void Rig::ClearTracks() {
  for (Track& track : _tracks) {
    if (track.animation) track.End();
  }
  _isHolding = true;
}

void Rig::SetToSetupPose() {
  // Acts only after ClearTracks; tracks that are playing are left alone.
  if (!std::exchange(_isHolding, false)) return;
  for (Track& track : _tracks) track.animation = nullptr;
  _fadeLeft = 0;
}

std::string_view Rig::Playing(int track) const {
  const RigAnimation* animation = _tracks.at(track).animation;
  return animation && !_isHolding ? std::string_view(animation->name) : std::string_view();
}

void Rig::SetSkin(std::string_view name) {
  const auto skin = std::ranges::find(_definition.skins, name, &RigDefinition::Skin::name);
  if (skin == _definition.skins.end()) ThrowUnknown(_definition, "skin", name);
  _skin = skin - _definition.skins.begin();
}

Vec2 Rig::Point(std::string_view name) const {
  const auto point = _definition.points.find(name);
  if (point == _definition.points.end()) ThrowUnknown(_definition, "point", name);
  return point->second * TO_NODE_UNITS;
}

// A pooled figure does not fade in from the pose of its last life.
void Rig::OnDisable() {
  _drawnInFrame.reset();
  _fadeLeft = 0;
}

void Rig::Animate() {
  const float delta = Time::Delta();
  _fadeLeft -= delta;
  for (Track& track : _tracks) {
    // Asked again for each track, because a callback of an earlier one may have cleared them all.
    if (track.animation && !_isHolding) Advance(track, delta);
  }
}

void Rig::Advance(Track& track, float delta) {
  const unsigned playing = track.playing;
  track.playhead.Advance(delta * track.settings.timeScale);
  // A callback may restart or clear this track or disable the figure, and the cues left over must
  // then not be taken.
  while (track.playing == playing && IsActiveAndEnabled()) {
    const auto [isDue, event] = track.playhead.TakeCue(track.animation->events);
    if (!isDue) return;
    if (event) {
      Call(track, track.settings.onEvent, event->name);
    } else {
      Call(track, track.settings.onComplete);
    }
  }
}

// The callback is taken off its track while it runs, because it may end that track.
template <class Callback, class... Args>
void Rig::Call(const Track& track, Callback& callback, const Args&... args) {
  if (!callback) return;
  const unsigned playing = track.playing;
  Callback running = std::exchange(callback, nullptr);
  Guarded(Name(), [&] { running(args...); });
  // Put back only if the same playing goes on and the callback did not set a successor for itself.
  if (track.playing == playing && !callback) callback = std::move(running);
}

// Only a pose that is on the screen needs fading from.
void Rig::BeginFade() {
  if (!_drawnInFrame || Time::FrameCount() - *_drawnInFrame > 1) return;
  // The last drawn pose includes any fade then under way, so a fade cut short by another goes on
  // without a jump.
  _fadeFrom = _pose;
  _fadeLeft = FADE_TIME;
}

void Rig::ComputePose() {
  _pose = _definition.setupPose;
  for (const Track& track : _tracks) {
    if (!track.animation) continue;
    const float time = track.playhead.Position();
    // A higher track overwrites the channels it shares with lower ones. Channels that no track has
    // keep the set-up pose.
    for (const auto& [index, keys] : track.animation->channels) _pose[index] = ValueAt(keys, time);
  }
}

// Slots do not fade: they swap faces, and two of those must not show at once.
void Rig::FadeBones() {
  // Falls from 1 to 0: the old pose shows whole at first, and half of the gap is left after 0.04
  // seconds.
  const float share = _fadeLeft / FADE_TIME;
  for (std::size_t i = 0; i < _definition.AlphaIndex(0); ++i) {
    float gap = _fadeFrom[i] - _pose[i];
    // Takes the short way round: from 350 to 10 the gap of 340 becomes -20, so the bone turns
    // through 20 degrees.
    if (i % BONE_CHANNELS == BONE_ROTATION) gap -= FULL_TURN * std::round(gap / FULL_TURN);
    _pose[i] += gap * share;
  }
}

// A bone turns and stretches the picture about its joint, and then its parent does.
void Rig::MapBones() {
  const Affine toNode{{TO_NODE_UNITS, 0}, {0, TO_NODE_UNITS}};
  for (std::size_t i = 0; i < _boneMaps.size(); ++i) {
    const auto [parent, joint] = _definition.bones[i];
    const float* bone = &_pose[i * BONE_CHANNELS];
    Affine map = Affine::Compose(joint + Vec2{bone[BONE_X], bone[BONE_Y]}, bone[BONE_ROTATION],
                                 {bone[BONE_SCALE_X], bone[BONE_SCALE_Y]});
    // Moves the origin so that the joint itself lands on the joint plus the bone's offset,
    // whatever the turn and scale.
    map.origin -= map.Direction(joint);
    // Uses the parent's map of this same pass, so a parent has to come before its children in the
    // list.
    _boneMaps[i] = (parent == RigDefinition::NO_PARENT ? toNode : _boneMaps[parent]) * map;
  }
}

void Rig::Draw(Painter& painter) {
  ComputePose();
  if (_fadeLeft > 0) FadeBones();
  MapBones();
  _drawnInFrame = Time::FrameCount();

  const std::vector<Sprite>& parts = _definition.skins[_skin].parts;
  for (std::size_t slot = 0; slot < parts.size(); ++slot) {
    const float alpha = Alpha() * Clamp01(_pose[_definition.AlphaIndex(slot)]);
    if (alpha <= 0) continue;
    painter.Paint(parts[slot], _boneMaps[_definition.slotBones[slot]], GetColor().WithAlpha(alpha));
  }
}
