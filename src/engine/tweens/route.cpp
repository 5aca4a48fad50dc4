/*
 * Turns points into a table of places, each with its distance from the start, and finds a share of
 * the length by searching it. `StartFrom` builds the table and must run once before `At`, which
 * reads the last mark.
 */
#include "engine/tweens/route.h"

#include <algorithm>

namespace {
constexpr int MARKS_PER_CURVED_LEG = 24;
}

Route::Route(std::vector<Vec2> points, PathType type)
    : _points(std::move(points)),
      _marksPerLeg(type == PathType::Linear ? 1 : MARKS_PER_CURVED_LEG) {
  // The start may add a point, so n points give up to n legs besides the first mark: 3 points of a
  // curve need 3 * 24 + 1 = 73.
  _marks.reserve(_points.size() * _marksPerLeg + 1);
  _points.reserve(_points.size() + 1);
}

void Route::StartFrom(Vec2 start) {
  // A leg of no length would put a small loop into a curve.
  const bool isOnFirstPoint = !_points.empty() && Normalized(_points[0] - start) == Vec2{0, 0};
  if (!isOnFirstPoint) _points.insert(_points.begin(), start);

  _marks.push_back({_points[0], 0});
  for (std::size_t leg = 0; leg + 1 < _points.size(); ++leg) {
    for (int mark = 1; mark <= _marksPerLeg; ++mark) {
      const Vec2 place = mark == _marksPerLeg ? _points[leg + 1]
                                              : OnLeg(leg, static_cast<float>(mark) / _marksPerLeg);
      _marks.push_back({place, _marks.back().distance + glm::distance(_marks.back().place, place)});
    }
  }
}

Vec2 Route::At(float share) const {
  const float distance = Clamp01(share) * _marks.back().distance;
  // Finds the first mark strictly farther on, so the divisor below is above zero even where marks
  // coincide. The first mark lies at 0, so there is always one before it.
  const auto next = std::ranges::upper_bound(_marks, distance, {}, &Mark::distance);
  if (next == _marks.end()) return _marks.back().place;
  const Mark& last = *(next - 1);
  const float between = (distance - last.distance) / (next->distance - last.distance);
  return glm::mix(last.place, next->place, between);
}

// The Catmull-Rom curve: it passes each point in the direction from the one before to the next.
Vec2 Route::OnLeg(std::size_t leg, float share) const {
  const Vec2 from = _points[leg];
  const Vec2 to = _points[leg + 1];
  const Vec2 way = to - from;
  const Vec2 leaving = leg > 0 ? (to - _points[leg - 1]) / 2.f : way;
  const Vec2 arriving = leg + 2 < _points.size() ? (_points[leg + 2] - from) / 2.f : way;
  // Gives the curve the slope `leaving` at share 0 and `arriving` at share 1; the factor share *
  // (1 - share) keeps both ends on their points.
  const Vec2 bend = (leaving - way) * (1 - share) - (arriving - way) * share;
  return from + way * share + bend * (share * (1 - share));
}
