/// Sends a crate across the battlefield whenever an air drop is due.
#pragma once

#include <vector>

#include "battle/air_drops/air_drop_buff_info.h"
#include "engine/scene/template.h"

class AirDropFlyingItem;

class AirDropHandler : public Component {
 public:
  TemplateOf<AirDropFlyingItem> itemTemplate;
  std::vector<Ref<Node>> pathPoints;
  /// How far a crate may stray from each point.
  float maxOffsetX = 0;
  float maxOffsetY = 0;
  float timeMove = 10;  // seconds
  /// The screen that the points are placed for.
  float baseWidth = 1080;
  float baseHeight = 1920;

  void OnStartFlyingAds(const AirDropBuffs& buffs);
  /// Pulls the ends of the path in on a narrow screen, once.
  void UpdatePositionByResolution();

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _isGenerated = false;
};

/// The handler with its path, in the world.
AirDropHandler& AddAirDropHandler(Node& parent);
