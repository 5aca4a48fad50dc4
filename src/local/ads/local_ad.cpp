/*
 * Runs a test card against the real clock, then dismisses it and tells the caller whether it was
 * closed at the end or skipped.
 */
#include "local/ads/local_ad.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void LocalAd::Play(const std::string& format, std::function<void(bool)> onEnded) {
  Show<LocalAd>([&](LocalAd& ad) { LayOutLocalAd(ad, format); })._onEnded = std::move(onEnded);
}

void LocalAd::Awake() {
  close->onClick.AddListener(this, [this] { End(true); });
  skip->onClick.AddListener(this, [this] { End(false); });
  _shownAt = Time::RealSinceStartup();
  Update();
}

void LocalAd::Update() {
  const double left = DURATION - (Time::RealSinceStartup() - _shownAt) - Time::TOLERANCE;
  // Half a second in, about 1.5 seconds are left: the bar is a quarter full and the countdown,
  // rounded up, reads 2.
  progress->SetFillAmount(static_cast<float>(1 - left / DURATION));
  countdown->SetText(std::to_string(std::lround(std::ceil(left))));
  countdown->GetNode().SetActive(left > 0);
  close->GetNode().SetActive(left <= 0);
}

void LocalAd::End(bool isWatched) {
  Dismiss();
  _onEnded(isWatched);
}
