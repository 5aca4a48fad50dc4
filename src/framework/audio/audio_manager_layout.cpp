/*
 * Builds the audio node in code: the manager, a child with the music source, an entry for each
 * sound, and the rumble.
 */
#include <memory>

#include "framework/audio/audio_manager.h"
#include "framework/audio/vibrate.h"
#include "framework/text/text_parsing.h"

namespace {

constexpr int EFFECT_SOURCES = 8;
constexpr float MUSIC_VOLUME = 0.5f;
constexpr float EFFECT_VOLUME = 0.9f;

void AddSounds(AudioManager& manager) {
  // This comes first, as it clears the list and gives each entry the name that its clip's address
  // is made from: HomeSound becomes home_sound.
  manager.GenerateSound();
  for (AudioInfo& info : manager.audioInfos) {
    const bool isMusic = info.type == AudioType::HomeSound || info.type == AudioType::BattleSound;
    info.clipReferences.emplace_back(ToSnakeCase(info.name));
    info.volume = isMusic ? MUSIC_VOLUME : EFFECT_VOLUME;
    info.isLoop = isMusic;
  }
}

void AddVibrate(Node& node) {
  auto& vibrate = node.Add<Vibrate>();
  vibrate.controller = node.Add<RumbleController>();
  vibrate.vibrateCfg = {{.strength = 0.8f, .seconds = 0.08f}, {.strength = 0.3f, .seconds = 0.12f}};
}

}  // namespace

AudioManager& AddAudioManager(Node& parent) {
  auto node = std::make_unique<Node>("AudioManager");
  auto& manager = node->Add<AudioManager>();
  manager.musicSource = node->AddChild("Music").Add<AudioSource>();
  manager.maxSource = EFFECT_SOURCES;
  AddSounds(manager);
  AddVibrate(*node);
  // The node joins the tree only when it is fully set up. Moving the pointer leaves the node in
  // place, so the manager reference still holds.
  parent.Attach(std::move(node));
  return manager;
}
