#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Delivers the answers of the local services later, as real ones come, and yet in a repeatable
/// order. It goes by the device's clock, so it works at time scale 0 and behind an ad card.
class LocalAnswers : public Component {
 public:
  /// How long a local service takes over what would need the network, in seconds.
  static constexpr double LATENCY = 0.1;

  /// Any thread may call these. Answers that fall due together keep their order.
  static void OnMainThread(std::function<void()> answer, double delay = 0);
  /// The answer goes to the thread pool as a frame ends, so that it races with none of the frame.
  static void OnWorker(std::function<void()> answer);

 private:
  void Start() override;
  void Update() override;

  static Routine PostToWorkers();
};
