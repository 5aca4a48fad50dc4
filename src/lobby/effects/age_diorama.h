/// A framed view into an age: its landscape, its stronghold and its units standing guard. The
/// scene grows with the frame, so it can take whatever room a screen has to spare.
#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "model/player/progress_types.h"

class Image;
struct GenesisUnit;
struct Placement;

class AgeDiorama : public Component {
 public:
  /// What always stays in view.
  static constexpr Vec2 STAGE_SIZE{660, 320};

  Ref<Node> stage;
  Ref<Image> landscape;
  Ref<Image> stronghold;
  /// Where the units stand, by tier.
  std::array<Ref<Node>, TIER_COUNT> posts;

  /// That age of the player's timeline, with all of its units.
  void Show(int age);
  /// The player's own age, with the units bought so far.
  void ShowPlayerArmy();

 private:
  void LateUpdate() override;
  void Station(int tier, const GenesisUnit& unit);

  std::array<std::string, TIER_COUNT> _stationed;
};

AgeDiorama& AddAgeDiorama(Node& parent, std::string name, const Placement& placement);
/// A wooden frame; gives the clipped rectangle that is seen through it.
RectTransform& AddWindow(Node& parent);
