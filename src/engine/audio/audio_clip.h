/// A file of `assets/sounds/`, named without its extension. A clip is a small value; the run owns
/// the sound, which is read once a run.
#pragma once

#include <string>
#include <string_view>

struct AudioAsset;

class AudioClip {
 public:
  /// No sound.
  AudioClip() = default;
  /// Throws `StartupError`, naming the file, when it is missing or malformed.
  explicit AudioClip(std::string_view name);

  explicit operator bool() const { return _asset != nullptr; }
  const std::string& Name() const;
  /// In seconds.
  float Length() const;
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioSource;

  AudioAsset* _asset = nullptr;
};
