/*
 * Builds the covers that lock controls and wires them to FeatureUnlockItem or LockButton. The
 * veils for features end in LockWithCover, which puts the lock on the control and the tap handling
 * on the cover.
 */
#include "framework/theme/theme.h"
#include "lobby/locks/feature_unlock_item.h"
#include "lobby/locks/lock_button.h"

namespace {

constexpr Vec2 PADLOCK_SIZE{76, 76};

Node& AddVeil(RectTransform& control, const Placement& padlock = place::Sized(PADLOCK_SIZE)) {
  Node& veil = theme::AddPlate(control, "Lock", place::Fill(), theme::DIMMER).GetNode();
  theme::AddIcon(veil, "Padlock", padlock, "icons/lock");
  return veil;
}

/// It does not give under the finger, which would bare the edges of what it covers.
Button& MakeCoverButton(Node& cover, std::string name) {
  cover.SetName(std::move(name));
  return cover.Add<Button>();
}

}  // namespace

FeatureUnlockItem& LockUntilUnlocked(RectTransform& control, FeatureType type) {
  return LockWithCover(control, type, AddVeil(control));
}

FeatureUnlockItem& LockUntilUnlockedBesideCaption(RectTransform& control, FeatureType type) {
  constexpr float INSET = 10;
  // The negative offset moves the padlock 10 inwards from the right edge.
  const Placement besideCaption = place::Right({-INSET, 0}, PADLOCK_SIZE);
  return LockWithCover(control, type, AddVeil(control, besideCaption));
}

FeatureUnlockItem& LockWithCover(Node& control, FeatureType type, Node& cover) {
  auto& lock = control.Add<FeatureUnlockItem>();
  lock.type = type;
  lock.lockGo = cover;
  lock.lockFeatureBtn = MakeCoverButton(cover, "FeatureUnlockItem.lockFeatureBtn");
  return lock;
}

FeatureUnlockItem& HideUntilUnlocked(Node& holder, Node& content, FeatureType type) {
  // The component must not sit on `content`: switching that off would disable the lock too, and it
  // would no longer hear the signal that opens it.
  auto& lock = holder.Add<FeatureUnlockItem>();
  lock.type = type;
  lock.disableWhenLockedGo = content;
  return lock;
}

LockButton& LockUntilAge(RectTransform& control, int ageUnlock) {
  Node& veil = AddVeil(control);
  // Here the component goes on the veil itself, because LockButton hides the node it belongs to.
  auto& lock = veil.Add<LockButton>();
  lock.ageUnlock = ageUnlock;
  lock.btnToast = MakeCoverButton(veil, "LockButton.btnToast");
  return lock;
}
