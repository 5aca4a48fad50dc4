/// The publisher's update check, made once the SDK has started. Below the minimum version the
/// player can only update; below the target version they may also decline.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quorix {

class CorePopupForceUpdate : public Component {
 public:
  static void Init();

  /// 1 when `a` is the higher version, 0 when the parts that both have are equal, and -1 when `b`
  /// is higher or a part is no number.
  static int CompareVersion(std::string_view a, std::string_view b);

 private:
  static void OnInitComplete();

  void Awake() override { StartRoutine(LoadResources()); }
  static Routine LoadResources();
};

}  // namespace quorix
