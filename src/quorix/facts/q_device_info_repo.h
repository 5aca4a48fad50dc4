/// Facts about the app and the device, fixed at launch. Any thread may read them. The texts are in
/// lower case, but for the device id and the language.
#pragma once

#include <string>

namespace quorix {

class QDeviceInfoRepo {
 public:
  static void Init() { Get(); }

  static const std::string& PackageName() { return Get().packageName; }
  static const std::string& GameName() { return Get().gameName; }
  static std::string Platform() { return "android"; }
  static const std::string& AppVersion() { return Get().appVersion; }
  static std::string SdkCoreVersion() { return "2.2.4"; }
  static const std::string& DeviceName() { return Get().deviceName; }
  /// Chosen on the first run, and the same ever after.
  static const std::string& DeviceId() { return Get().deviceId; }
  static const std::string& DeviceOs() { return Get().deviceOs; }
  static const std::string& DeviceModel() { return Get().deviceModel; }
  static int ScreenWidth() { return Get().screenWidth; }
  static int ScreenHeight() { return Get().screenHeight; }
  static float ScreenDpi() { return Get().screenDpi; }
  static const std::string& DeviceGpu() { return Get().deviceGpu; }
  static const std::string& DeviceCpu() { return Get().deviceCpu; }
  static const std::string& Language() { return Get().language; }

 private:
  struct Facts {
    Facts();

    std::string packageName;
    std::string gameName;
    std::string appVersion;
    std::string deviceName;
    std::string deviceId;
    std::string deviceOs;
    std::string deviceModel;
    int screenWidth;
    int screenHeight;
    float screenDpi;
    std::string deviceGpu;
    std::string deviceCpu;
    std::string language;
  };

  static const Facts& Get();
};

using QDeviceInfo = QDeviceInfoRepo;

}  // namespace quorix
