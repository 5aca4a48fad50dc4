/*
 * Listens for due crates while enabled and gives each a freshly scattered copy of the path, so the
 * path points themselves stay put and no two flights need be alike.
 */
#include "battle/air_drops/air_drop_handler.h"

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/air_drops/air_drop_flying_item.h"
#include "engine/core/random.h"
#include "engine/drawing/screen.h"
#include "framework/pool/kr_pool.h"

void AirDropHandler::OnEnable() {
  AirDropBuffStatsData::OnStartFlyingAds().AddListener(this, &AirDropHandler::OnStartFlyingAds);
  UpdatePositionByResolution();
}

void AirDropHandler::OnDisable() { AirDropBuffStatsData::OnStartFlyingAds().RemoveListeners(this); }

void AirDropHandler::UpdatePositionByResolution() {
  if (_isGenerated) return;
  _isGenerated = true;
  const float aspectGap = Screen::Width() / Screen::Height() - baseWidth / baseHeight;
  // Only a screen narrower than the base gives a negative shift. For 1080 by 2400 the gap is 0.45
  // - 0.5625 = -0.1125; with an orthographic size of 5 the shift is -0.5625, and a start at x -5.6
  // moves in to -5.0375. The far end mirrors it at the same height.
  const float shift = std::min(Camera::Main().orthographicSize * aspectGap, 0.f);
  const Vec2 start = pathPoints.front()->Position() - Vec2{shift, 0};
  pathPoints.front()->SetPosition(start);
  pathPoints.back()->SetPosition({-start.x, start.y});
}

void AirDropHandler::OnStartFlyingAds(const AirDropBuffs& buffs) {
  std::vector<Vec2> path;
  for (const Ref<Node>& point : pathPoints) {
    const Vec2 stray{Random::Range(-maxOffsetX, maxOffsetX),
                     Random::Range(-maxOffsetY, maxOffsetY)};
    path.push_back(point->Position() + stray);
  }
  KRPool::Spawn(itemTemplate)->OnSpawn(buffs, path, timeMove);
}
