/*
 * Keeps one list of nodes for each DestinationType. Enabling a point appends its node and
 * disabling takes it out again, so First and Last give the longest and the most recently enabled.
 */
#include "framework/overlays/destination_point.h"

#include <algorithm>
#include <map>

#include "engine/core/per_run.h"

namespace {

std::vector<Ref<Node>>& PointsOf(DestinationType type) {
  // A type asked for the first time gets an empty list here, so callers need no check for a
  // missing entry.
  return PerRun<std::map<DestinationType, std::vector<Ref<Node>>>>()[type];
}

}  // namespace

const std::vector<Ref<Node>>& DestinationPoint::DestinationPoints(DestinationType type) {
  return PointsOf(type);
}

Node* DestinationPoint::First(DestinationType type) {
  const auto& points = PointsOf(type);
  return points.empty() ? nullptr : points.front().Get();
}

Node* DestinationPoint::Last(DestinationType type) {
  const auto& points = PointsOf(type);
  return points.empty() ? nullptr : points.back().Get();
}

void DestinationPoint::OnEnable() { PointsOf(pointType).push_back(GetNode()); }

void DestinationPoint::OnDisable() {
  auto& points = PointsOf(pointType);
  const auto point = std::ranges::find(points, &GetNode(), &Ref<Node>::Get);
  if (point != points.end()) points.erase(point);
}
