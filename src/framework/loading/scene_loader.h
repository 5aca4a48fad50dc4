/// Keeps at most one extra scene loaded over the main one, and makes it the active scene.
#pragma once

#include <functional>
#include <string>

#include "framework/singletons/mono_singleton.h"

class SceneLoader : public MonoSingleton<SceneLoader> {
 public:
  /// Loads "Map0" followed by the number, unless that is the loaded scene.
  void LoadMapSceneAsync(int map);
  void LoadAdditiveSceneAsync(const std::string& name);
  void UnloadMapSceneAsync();
  /// Only when that is the name it was loaded under.
  void UnloadAdditiveScene(const std::string& name);

  /// Whether the last load or unload has ended.
  bool IsSceneLoaded() const { return _pendingChanges == 0; }
  bool IsSameSceneMap() const { return true; }

 private:
  static constexpr int NO_MAP = -1;

  void Replace(const std::string& address, std::function<void()> record);
  void OnUnloaded(const Operation<bool>& unload);

  Ref<Node> _currentLoadedScene;
  int _currentIndexOfMap = NO_MAP;
  std::string _currentAdditiveSceneName;
  int _pendingChanges = 0;
};
