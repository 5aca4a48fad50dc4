/// Returns its node to the pool a fixed real time after each time it is shown. The call is not
/// cancelled when the node is hidden earlier, so it may cut the next showing short.
#pragma once

#include "framework/pool/kr_pool.h"

class AutoDisableObject : public Component {
 public:
  float showTime = 1;  // seconds

 private:
  void OnEnable() override {
    tween::DelayedCall(
        this, showTime, [this] { KRPool::DeSpawn(this); }, TimeKind::Real);
  }
};
