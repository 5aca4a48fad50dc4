#pragma once

#include <memory>

#include "platform/url_opener.h"

/// This desktop build has a browser, but no store or other app that a phone would hand an address
/// to. Web addresses go on to the device's opener; any other is named on a sheet, so that a tap on
/// a link never does nothing.
class LocalUrlOpener : public UrlOpener {
 public:
  explicit LocalUrlOpener(std::unique_ptr<UrlOpener> device) : _device(std::move(device)) {}

  void Open(const std::string& url) override;

 private:
  std::unique_ptr<UrlOpener> _device;
};
