/*
 * Once the SDK's start completes, a component is added whose Awake starts a routine that compares
 * the app's version with two configured ones. If the app is below either, the routine loads the
 * popup template, instantiates it and picks its buttons. Otherwise, or when the load fails, it
 * ends and shows nothing.
 */
#include "quorix/force_update/core_popup_force_update.h"

#include <charconv>
#include <optional>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/force_update/force_update_config.h"
#include "quorix/force_update/quorix_popup_force_update.h"
#include "quorix/runtime/q_game_obj.h"
#include "quorix/runtime/quorix_main.h"

namespace quorix {

namespace {

std::vector<std::optional<int>> VersionParts(std::string_view version) {
  // An empty text would split into no parts and compare as equal; one unreadable part makes it
  // compare as -1.
  if (version.empty()) return {std::nullopt};
  std::vector<std::optional<int>> parts;
  for (const auto part : std::views::split(version, '.')) {
    int number = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    // The number must fill the whole part: "3b" parses as 3 but stops early, so it is no number.
    const bool isNumber = error == std::errc() && end == part.end();
    parts.push_back(isNumber ? std::optional(number) : std::nullopt);
  }
  return parts;
}

// With "1.10.0" against an app at "1.9.3", 10 > 9 gives 1 and so true; an empty configured version
// gives false.
bool IsAppOlderThan(std::string_view version) {
  return CorePopupForceUpdate::CompareVersion(version, Runtime::Host().settings.app.version) == 1;
}

}  // namespace

void CorePopupForceUpdate::Init() { QuorixMain::OnInitComplete().Subscribe(OnInitComplete); }

int CorePopupForceUpdate::CompareVersion(std::string_view a, std::string_view b) {
  const auto partsA = VersionParts(a);
  const auto partsB = VersionParts(b);
  for (std::size_t i = 0; i < std::min(partsA.size(), partsB.size()); ++i) {
    if (!partsA[i] || !partsB[i]) return -1;
    if (partsA[i] != partsB[i]) return partsA[i] > partsB[i] ? 1 : -1;
  }
  return 0;
}

void CorePopupForceUpdate::OnInitComplete() { QGameObj::AddIfNotExist<CorePopupForceUpdate>(); }

Routine CorePopupForceUpdate::LoadResources() {
  const auto& config = QuorixConfig::Instance<ForceUpdateConfig>();
  const bool isRequired = IsAppOlderThan(config.q_core_popupUpdate_minVersion_android);
  if (!isRequired && !IsAppOlderThan(config.q_core_popupUpdate_targetVersion_android)) co_return;

  const Operation<Template> load = Assets::LoadTemplateAsync(QuorixPopupForceUpdate::ADDRESS);
  co_await load;
  if (!load.Succeeded()) co_return;
  auto& popup = TemplateOf<QuorixPopupForceUpdate>(load.Result()).Instantiate();
  if (isRequired) {
    popup.ShowOkOnly();
  } else {
    popup.ShowOkCancel();
  }
  popup.UpdateUI();
}

}  // namespace quorix
