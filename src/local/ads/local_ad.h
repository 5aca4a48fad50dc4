#pragma once

#include <functional>
#include <string>

#include "local/local_screen.h"
#include "platform/services/mediated_ads_service.h"

class Button;
class Image;
class Text;

/// The full-screen card that stands in for an ad. It can be skipped at any time, and closed once
/// its countdown has run out.
class LocalAd : public LocalScreen {
 public:
  static constexpr double DURATION = 2;  // seconds
  static constexpr const char* NETWORK = "local";

  Ref<Button> close;
  Ref<Button> skip;
  Ref<Text> countdown;
  Ref<Image> progress;

  /// `format` names the kind of ad on the card.
  static void Play(const std::string& format, std::function<void(bool isWatched)> onEnded);

 private:
  void Awake() override;
  void Update() override;

  void End(bool isWatched);

  std::function<void(bool)> _onEnded;
  double _shownAt = 0;
};

void LayOutLocalAd(LocalAd& ad, const std::string& format);
/// The strip that stands in for a banner.
Node& AddLocalBanner(RectTransform& canvas, BannerPosition position, bool isAdaptive);
