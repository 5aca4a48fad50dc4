/// The lobby tab that holds the upgrades and the evolve screen, under a row of tabs of its own.
#pragma once

#include <vector>

#include "framework/views/base_view.h"

class UpgradeScreen : public BaseView {
 public:
  std::vector<ViewWithButton> tabs;

  /// Always opens on the first tab.
  void ShowViews() override;
  void ChangeViews(const ViewWithButton& tab);

 private:
  void Start() override;
};

UpgradeScreen& AddUpgradeScreen(Node& parent);
