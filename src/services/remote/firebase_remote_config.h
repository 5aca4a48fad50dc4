#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/typed_signal.h"
#include "framework/singletons/mono_singleton.h"
#include "services/remote/force_update_cfg.h"
#include "services/remote/time_inter_cfg.h"

struct RemoteFetch;

/// The settings that the operators can change without a release. A field's name is its remote key
/// and its initial value the default, which holds until a fetch succeeds; nothing is stored.
struct RemoteSettings {
  bool enableRemoteSync = true;
  ForceUpdateCfg forceUpdateCfg;
  // These three are the player's own age from which the thing is shown.
  int show_button_pause = 0;
  int inter_ad_show_at_level = 0;
  int show_app_review_at_level = 0;
  bool no_internet_popup_enable = true;
  bool adaptive_banner_enable = true;
  TimeInterCfg time_delay_show_inter{{{.level_start = 0, .level_end = 999, .level_time = 60}}};
};

/// Fetches the remote settings once the analytics service has started.
class FirebaseRemoteConfig : public MonoSingleton<FirebaseRemoteConfig>, public RemoteSettings {
 public:
  using LoadedHandler = TypedSignal<>::Callback;

  /// Raised once a run, on the main thread, whether or not the fetch succeeded.
  TypedSignal<> OnLoaded;

  bool IsLoaded() const { return _isLoaded; }
  void ReloadRemoteConfig();
  void EndLoad(bool isNew);

  // For the designers' tools.
  std::vector<std::string> GetAllFields() const;
  void CheckGetField(std::string_view key) const;

 private:
  void Start() override { InitRemoteConfig(); }

  void InitRemoteConfig();
  /// Any thread may call it, so it leaves `self` alone until it is back on the main one.
  static void LoadRemoteConfig(Ref<FirebaseRemoteConfig> self, bool isReady);
  void FetchComplete(const RemoteFetch& fetch);
  void UpdateKeysFromRemote(const std::map<std::string, std::string>& values);

  bool _isLoaded = false;
};
