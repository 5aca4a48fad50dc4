/// The first scene's progress bar, and the two chains of work behind it. The pre-check (remote
/// values, consent, forced update, ads) runs beside the downloads and the load of the main scene,
/// which waits for it only so long.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class ForceUpdatePopup;
class Image;
class Text;

class LoadingScene : public Component {
 public:
  Ref<Text> txtProgress;
  Ref<Text> txtLoading;
  Ref<Image> imProgress;
  Ref<ForceUpdatePopup> forceUpdatePopup;
  bool clearCache = false;
  std::string sceneGame = "MainScene";
  /// The asset groups that are downloaded first.
  std::vector<std::string> preloadingKeys;
  /// The share of the bar that fills by itself; the scene's load covers the rest.
  float percentFakeLoad = 0.7f;
  // Seconds of scaled time.
  float fakeLoadTime1 = 2;  // in which the whole bar would fill by itself
  float maxTimeWaitRemoteData = 3;
  float interval = 0.5f;  // between the dots of the text

  /// The bar glides to the share.
  void SetProgress(float share);
  void SetProgressIm(float share);
  /// The bar jumps to it.
  void SetProgressJoinScene(float share);

 private:
  void Start() override;

  // The pre-check may outlast the scene, and `self` is then empty.
  static void OnRemoteConfigLoaded(Ref<LoadingScene> self);
  static void CheckForceUpdate(Ref<LoadingScene> self);
  static void InitializeAds(Ref<LoadingScene> self);

  Routine DownloadBundles();
  Routine GotoMainScene();
  Routine IELoadScene();
  Routine UpdateLoadingText();
  void ShowPercent(float share);
  void ShowFailure(const std::string& error);

  bool _isPreCheckComplete = false;
  /// The main scene is on its way, so a popup shown here would never be seen.
  bool _isLeaving = false;
  RoutineHandle _textCt;
  Tween _imTween;
};

/// The title picture and the bar, on a canvas of their own.
LoadingScene& AddLoadingScreen(Node& sceneRoot);
/// The update popup for a pre-check that ends after the loading scene. It stands on a canvas above
/// the game's, where no other popup closes it.
ForceUpdatePopup& AddLateUpdatePopup();
