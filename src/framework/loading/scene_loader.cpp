/*
 * Swaps the one recorded scene for another. Both load methods go through Replace, which starts the
 * unload of the recorded scene and then, without waiting for it, the load of the new one. The
 * completion handlers write the record and choose the active scene. _pendingChanges counts the
 * operations that have not reported back, so a swap holds it at 2 until the handlers have run.
 */
#include "framework/loading/scene_loader.h"

#include "framework/logging/kr_logger.h"

namespace {
constexpr std::string_view MAIN_SCENE = "MainScene";
}  // namespace

void SceneLoader::LoadMapSceneAsync(int map) {
  if (_currentLoadedScene && map == _currentIndexOfMap) return;
  // The index is set in the callback, after a successful load, so a failed one does not make the
  // check above skip the next attempt.
  Replace(fmt::format("Map0{}", map), [this, map] { _currentIndexOfMap = map; });
}

void SceneLoader::LoadAdditiveSceneAsync(const std::string& name) {
  KRLogger::Log("[Scene] Loaded Scene: " + name);
  Replace(name, [this, name] { _currentAdditiveSceneName = name; });
}

void SceneLoader::UnloadMapSceneAsync() {
  if (!_currentLoadedScene) return;
  ++_pendingChanges;
  Scenes::UnloadAsync(_currentLoadedScene->Name()).OnComplete(this, [this](const auto& unload) {
    OnUnloaded(unload);
  });
}

void SceneLoader::UnloadAdditiveScene(const std::string& name) {
  KRLogger::Log("[Scene] Unload Scene: " + name);
  if (name == _currentAdditiveSceneName) UnloadMapSceneAsync();
}

// The new scene is recorded when it has loaded, since the end of the unload clears the record.
void SceneLoader::Replace(const std::string& address, std::function<void()> record) {
  UnloadMapSceneAsync();
  ++_pendingChanges;
  Scenes::LoadAsync(address, SceneMode::Additive)
      .OnComplete(this, [this, address, record = std::move(record)](const auto& load) {
        // Counted down before the check, so that a failure also ends the wait.
        --_pendingChanges;
        if (!load.Succeeded()) return KRLogger::LogError("Failed to load scene at address");
        KRLogger::Log("[Scene] Load Scene Done");
        _currentLoadedScene = load.Result();
        record();
        Scenes::SetActive(address);
      });
}

void SceneLoader::OnUnloaded(const Operation<bool>& unload) {
  --_pendingChanges;
  if (!unload.Succeeded()) return KRLogger::LogError("Failed to unload scene at address");
  _currentIndexOfMap = NO_MAP;
  _currentAdditiveSceneName.clear();
  Scenes::SetActive(MAIN_SCENE);
  KRLogger::LogError("Unload Scene Success");
}
