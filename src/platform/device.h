/// What the machine says about itself. Plain values, so that a test can pose as another device.
#pragma once

#include <string>

struct Device {
  static Device Detect();

  std::string name;
  std::string model;
  std::string type = "Desktop";  // "Handheld" on a phone
  std::string operatingSystem;
  std::string processor;
  std::string graphicsName = "unknown";
  std::string graphicsApi = "unknown";
  float screenDpi = 0;               // 0 when unknown
  std::string language = "English";  // by its English name
  std::string languageCode = "en";
  std::string androidId;  // the secure setting "android_id"; empty off Android
  std::string uniqueId;   // stable on one machine, and not traceable to it
};
