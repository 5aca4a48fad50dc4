#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <memory>
#include <string_view>
#include <utility>

#include "platform/crypto/sha1.h"
#include "platform/files.h"

namespace {

constexpr std::pair<std::string_view, const char*> LANGUAGES[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string ProcessorName(const char* fallback) {
  const std::string info = ReadFile("/proc/cpuinfo").value_or("");
  const std::size_t colon = info.find(": ", info.find("model name"));
  return colon == std::string::npos ? fallback : FirstLine(info.substr(colon + 2));
}

void DetectLanguage(Device& device) {
  const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), &SDL_free);
  if (!locale || !locale->language || std::string_view(locale->language) == "C") return;
  device.languageCode = locale->language;
  device.language = "Unknown";
  for (const auto& [code, name] : LANGUAGES) {
    if (code == device.languageCode) device.language = name;
  }
}

}  // namespace

Device Device::Detect() {
  utsname system{};
  uname(&system);
  Device device;
  device.name = system.nodename;
  device.model = FirstLine(ReadFile("/sys/class/dmi/id/product_name").value_or("PC"));
  device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  device.processor = ProcessorName(system.machine);
  // The machine id is confidential, so only a digest peculiar to this game leaves here.
  device.uniqueId =
      Sha1Hex("crystalfront:" + ReadFile("/etc/machine-id").value_or("") + device.name);
  DetectLanguage(device);
  return device;
}
