/*
 * Makes a Sprite or an AudioClip of each listed name and drops it, so an unusable one throws here.
 */
#include "app/media_check.h"

#include "engine/audio/audio_clip.h"
#include "engine/drawing/sprite.h"

namespace {

constexpr const char* PICTURES[] = {
#include "shipped_art.inc"
};

constexpr const char* SOUNDS[] = {
#include "shipped_sounds.inc"
};

}  // namespace

void CheckMedia() {
  for (const char* name : PICTURES) Sprite{name};
  for (const char* name : SOUNDS) AudioClip{name};
}
