/// The battle's way of asking for a rewarded ad.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

/// Runs `onReward` if the ad is watched to its end while `owner` lives. That may be much later, so
/// `onReward` has to check that its offer still stands.
void ShowRewardedAd(Ref<const Object> owner, const std::string& placement,
                    std::function<void()> onReward);
