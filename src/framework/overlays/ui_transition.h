/// A cover that wipes in over the screen, waits for a load, and wipes out again. Both wipes start
/// slowly and end fast.
#pragma once

#include <functional>

#include "engine/drawing/material.h"
#include "engine/scene/node.h"
#include "framework/singletons/mono_singleton.h"

class UITransition : public MonoSingleton<UITransition> {
 public:
  Ref<Node> rawIm;
  Material material;
  bool useUnscaledDeltaTime = false;
  float transitionDuration = 0.5f;  // seconds for each wipe

  float DeltaTime() const;
  void Transition(std::function<void()> loadCallBack, std::function<bool()> checkLoadComplete);

 private:
  Routine CoverAndLoad(std::function<void()> loadCallBack, std::function<bool()> checkLoadComplete);
  Routine Wipe(float from, float to);
};

void LayOutTransition(UITransition& transition);
