/// A cover that goes away when the player's age reaches a fixed one. Unlike a feature's lock, it
/// is back when a run starts in an earlier age of a later timeline.
#pragma once

#include "engine/scene/component.h"

class Button;

class LockButton : public Component {
 public:
  int ageUnlock = 1;  // the index of the age
  Ref<Button> btnToast;

  void CheckUnlock(int age);
  void ShowNotificationNotEnoughAge();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

/// Veils `control` behind a padlock.
LockButton& LockUntilAge(RectTransform& control, int ageUnlock);
