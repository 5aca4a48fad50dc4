/*
 * Mirrors the parent shot when it points left, and advances the picture's own rotation, kept
 * within one turn.
 */
#include "battle/projectiles/shot_picture.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

void ShotPicture::LateUpdate() {
  Node& shot = *GetNode().Parent();
  // Pointing left turns the picture upside down; a y scale of -1 rights it again.
  shot.SetLocalScale({1, shot.ToWorld().xAxis.x < 0 ? -1 : 1});
  GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _spin * Time::Delta(), 360.f));
}
