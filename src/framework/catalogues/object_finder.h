/// A scene's directory: the holders under which popups and screens are made, and the catalogues.
#pragma once

#include <functional>
#include <vector>

#include "framework/catalogues/data_holder.h"
#include "framework/numbers/kr_number.h"
#include "framework/singletons/mono_singleton.h"

enum class ObjectID { PopupHolder, ScreenHolder, TutorialHolder, FlashPanelHolder };

struct ObjectType {
  ObjectID type = ObjectID::PopupHolder;
  Ref<Node> transform;
};

/// What the debug actions need of the layers above; the app connects it.
struct DebugActions {
  static DebugActions& Current() { return PerRun<DebugActions>(); }

  std::function<void(KRNumber amount)> addCoins;
  std::function<void(KRNumber amount)> addGems;
  std::function<void()> openNoInternetPopup;
};

class ObjectFinder : public MonoSingleton<ObjectFinder> {
 public:
  std::vector<ObjectType> objects;
  DataHolder& dataHolder = DataHolder::GetInstance();

  /// Null when the scene has no such holder.
  static Node* GetObject(ObjectID id);

  // For debugging; nothing in the game calls these.
  void AddCoin() const;
  void AddLeaf() const;
  void ShowNoInternetPopup() const;
};
