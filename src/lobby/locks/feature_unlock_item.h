/// Keeps a part of the interface locked until the player has unlocked its feature. Once open, it
/// stays open.
#pragma once

#include "engine/scene/component.h"
#include "model/features/unlock_feature_data.h"

class Button;

class FeatureUnlockItem : public Component {
 public:
  FeatureType type = FeatureType::Upgrade;
  // Each of these three may be empty.
  /// Shown while locked.
  Ref<Node> lockGo;
  /// Shown once unlocked.
  Ref<Node> disableWhenLockedGo;
  Ref<Button> lockFeatureBtn;

  /// Tells the player how to open the feature.
  void ShowLockFeature();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnValueChange(int);

  bool _isUnlocked = false;
};

/// Veils `control` behind a padlock, which explains itself when tapped.
FeatureUnlockItem& LockUntilUnlocked(RectTransform& control, FeatureType type);
/// The same for a wide button, whose caption the padlock must leave readable: it sits at the end.
FeatureUnlockItem& LockUntilUnlockedBesideCaption(RectTransform& control, FeatureType type);
/// The same with a cover of the caller's own, which lies over `control`.
FeatureUnlockItem& LockWithCover(Node& control, FeatureType type, Node& cover);
/// Shows nothing of `content` while locked. `holder` is above it in the tree and stays active.
FeatureUnlockItem& HideUntilUnlocked(Node& holder, Node& content, FeatureType type);
