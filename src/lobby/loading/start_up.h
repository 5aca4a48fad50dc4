/// What begins with the main scene: the count of the time spent online, and the probe that tells
/// whether the device has a connection.
#pragma once

#include "engine/core/per_run.h"
#include "framework/singletons/mono_singleton.h"

class StartUp : public MonoSingleton<StartUp> {
 public:
  /// The verdict of the last probe; true before the first.
  static bool HasInternet() { return PerRun<Verdict>().hasInternet; }

  /// Puts today's count of the time spent online at that many seconds.
  void SetOnlineTime(int seconds);
  /// Probes at once, and then again and again until a probe fails.
  void RequestCheckInternet();

 private:
  struct Verdict {
    bool hasInternet = true;
  };

  void Start() override;

  static Routine IECheckInternet();

  RoutineHandle _checkInternetCt;
};
