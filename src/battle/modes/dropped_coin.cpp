/*
 * Plays one coin's flight: it hops to a random spot, rests, jumps to the destination, returns to
 * the pool and then calls onArrive.
 */
#include "battle/modes/dropped_coin.h"

#include "engine/core/random.h"
#include "framework/pool/kr_pool.h"

namespace {

constexpr float JUMP_HEIGHT = 0.5f;
constexpr int DROP_HOPS = 2;
// Seconds.
constexpr float JUMP_TIME = 1;
constexpr float SHORTEST_REST = 0.5f;
constexpr float LONGEST_REST = 1;

constexpr Rect UPPER_BAND{{-3, 2}, {3, 2.4f}};
constexpr Rect LOWER_BAND{{-3, -3}, {3, -2.4f}};

}  // namespace

Vec2 DroppedCoin::GetDropCoinPosition() {
  // Either band is equally likely, which keeps coins out of the middle, between y = -2.4 and y =
  // 2.
  const Rect& band = Random::Value() < 0.5f ? UPPER_BAND : LOWER_BAND;
  const float x = Random::Range(band.min.x, band.max.x);
  return {x, Random::Range(band.min.y, band.max.y)};
}

void DroppedCoin::Drop(Ref<Node> destination, std::function<void()> onArrive) {
  StartRoutine(FlyCoinEffect(destination, std::move(onArrive)));
}

Routine DroppedCoin::FlyCoinEffect(Ref<Node> destination, std::function<void()> onArrive) {
  _jump = tween::Jump(GetNode(), GetDropCoinPosition(), JUMP_HEIGHT, DROP_HOPS, JUMP_TIME);
  co_await _jump;
  co_await WaitSeconds(Random::Range(SHORTEST_REST, LONGEST_REST));
  // Checked only after the hops and the rest, as the destination may have gone by then. The last
  // jump is then skipped, but onArrive still runs, so the coin is still reported.
  if (destination) {
    _jump = tween::Jump(GetNode(), destination->Position(), JUMP_HEIGHT, 1, JUMP_TIME);
    co_await _jump;
  }
  KRPool::DeSpawn(GetNode());
  onArrive();
}
