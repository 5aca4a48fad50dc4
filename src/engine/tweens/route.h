/// A way through points that is travelled at even speed. Its start is given later than the rest,
/// and without allocating: a tween learns it only when it first advances.
#pragma once

#include <vector>

#include "engine/tweens/tween.h"

class Route {
 public:
  Route(std::vector<Vec2> points, PathType type);

  void StartFrom(Vec2 start);
  /// The place at a share of the length; the ends hold beyond 0 and 1.
  Vec2 At(float share) const;

 private:
  struct Mark {
    Vec2 place;
    float distance;  // along the route
  };

  Vec2 OnLeg(std::size_t leg, float share) const;

  std::vector<Vec2> _points;
  int _marksPerLeg;
  std::vector<Mark> _marks;
};
