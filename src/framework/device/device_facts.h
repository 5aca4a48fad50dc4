/// Which platform, version and device the game runs on, its screen, and random identifiers.
#pragma once

#include <string>

struct Bitmap;

namespace GameUtils {

#if defined(__ANDROID__)
constexpr bool IsAndroid() { return true; }
#else
constexpr bool IsAndroid() { return false; }
#endif
/// The game is built for neither of these, and has no editor.
constexpr bool IsIOS() { return false; }
constexpr bool IsWeb() { return false; }
constexpr bool IsEditor() { return false; }

/// The store platform that this build is made for, wherever it runs.
inline std::string GetPlatform() { return "Android"; }
inline std::string SureGetPlatform() { return GetPlatform(); }

std::string GetVersion();
std::string GetBundleId();

std::string GetDeviceId();
/// The id of a platform that has none of its own: made once, and kept in the save.
std::string GetStoredDeviceId();

Bitmap TakeScreenShot();

/// Of the form "3C0A91E7-52BD-7E14-A906-00000000D2C8".
std::string CreateID();
/// Capital letters and digits.
std::string RandomString(int length);

}  // namespace GameUtils
