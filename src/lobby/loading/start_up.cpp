/*
 * Runs one probe loop that writes a shared verdict, which NoInternetPopup reads through
 * HasInternet. The loop repeats while probes succeed and ends at the first failure, opening the
 * popup if the remote config allows it. After that, only a new RequestCheckInternet starts it
 * again.
 */
#include "lobby/loading/start_up.h"

#include "engine/runtime.h"
#include "lobby/loading/no_internet_popup.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "platform/platform.h"
#include "services/remote/firebase_remote_config.h"

namespace {

constexpr float PROBE_PAUSE = 5;  // seconds

}  // namespace

void StartUp::Start() {
  OnlineRewardData::GetInstance().OnStartGame();
  RequestCheckInternet();
}

void StartUp::SetOnlineTime(int seconds) {
  OnlineRewardData::GetInstance().PlayerOnlineReward().currentOnlineSecond = seconds;
}

void StartUp::RequestCheckInternet() {
  _checkInternetCt.Stop();
  _checkInternetCt = StartRoutine(IECheckInternet());
}

Routine StartUp::IECheckInternet() {
  const std::string& url = Runtime::Host().settings.urls.probe;
  // Without an address no probe runs, and the verdict keeps its value.
  if (url.empty()) co_return;

  while (true) {
    const auto request = Runtime::Host().http.Start({.url = url});
    while (!request->IsDone()) co_await NextFrame();
    PerRun<Verdict>().hasInternet = request->Response().Succeeded();
    if (!HasInternet()) break;
    co_await WaitSeconds(PROBE_PAUSE);
  }
  if (FirebaseRemoteConfig::Instance().no_internet_popup_enable) NoInternetPopup::OpenViewAsync();
}
