/// A run for a benchmark: a simulated clock at 60 frames a second, and a data folder of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime.h"

class SimulatedClock;

class BenchRun {
 public:
  /// With an empty scene.
  BenchRun();
  BenchRun(const std::function<void(Runtime&)>& setUp, const std::string& firstScene);
  ~BenchRun();

  void Frames(int count = 1);

 private:
  std::filesystem::path _dataDir;
  SimulatedClock* _clock = nullptr;  // the run's
  std::unique_ptr<Runtime> _run;
};
