/*
 * Gives out clips as pointers to sound records that the run keeps by name. The first clip of a
 * name reads the file to learn its length, and later ones find the same record, so clips of the
 * same name compare equal.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/audio_asset.h"
#include "engine/audio/ogg_length.h"
#include "engine/core/per_run.h"
#include "platform/startup_error.h"

namespace {

struct AudioAssets : std::map<std::string, AudioAsset, std::less<>> {};

AudioAsset ReadAsset(std::string_view name) {
  const std::string address = fmt::format("sounds/{}.ogg", name);
  const std::filesystem::path path = Assets::PathOf(address);
  const std::optional<float> length = OggLength(Assets::ReadText(address));
  if (!length) throw StartupError(path.string() + ": is not a whole Ogg Vorbis file");
  return {std::string(name), path, *length};
}

}  // namespace

AudioClip::AudioClip(std::string_view name) {
  auto& assets = PerRun<AudioAssets>();
  auto found = assets.find(name);
  // A file that cannot be read throws before anything is stored. The address taken below stays
  // valid as the map grows, since std::map does not move its entries.
  if (found == assets.end()) found = assets.emplace(name, ReadAsset(name)).first;
  _asset = &found->second;
}

const std::string& AudioClip::Name() const {
  // Lets a clip without sound return a reference that outlives the call.
  static const std::string NO_NAME;
  return _asset ? _asset->name : NO_NAME;
}

float AudioClip::Length() const { return _asset ? _asset->length : 0; }
