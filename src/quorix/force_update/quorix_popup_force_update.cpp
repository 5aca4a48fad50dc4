/*
 * Fills the popup's labels from a JSON list of translations and answers its buttons. UpdateUI
 * loads the list anew on each call and looks for the device's language; the labels it writes to
 * must already be set, which the layout does. When no entry fits, the layout's English texts stay.
 */
#include "quorix/force_update/quorix_popup_force_update.h"

#include "engine/assets/assets.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"
#include "platform/store_page.h"
#include "quorix/force_update/force_update_config.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

namespace {

constexpr const char* LANGUAGE_ASSET = "data/QuorixPopupForceUpdateLanguage.json";

struct LocalizeInfo {
  std::string Language;
  std::string Cancel;
  std::string Update;
  std::string Title;
};
// The member names are the JSON keys, so renaming one means changing the language file too.
BOOST_DESCRIBE_STRUCT(LocalizeInfo, (), (Language, Cancel, Update, Title))

struct QuorixPopupForceUpdateLanguage {
  std::vector<LocalizeInfo> localizeInfos;
};
BOOST_DESCRIBE_STRUCT(QuorixPopupForceUpdateLanguage, (), (localizeInfos))

std::vector<LocalizeInfo> LoadLanguages() {
  // A StartupError while reading costs only the translation: the empty list makes UpdateUI leave
  // the labels alone.
  try {
    QuorixPopupForceUpdateLanguage asset;
    ReadJsonFile(Assets::PathOf(LANGUAGE_ASSET), asset);
    return asset.localizeInfos;
  } catch (const StartupError& error) {
    CoreLogger::Instance().Warning(error.what());
    return {};
  }
}

}  // namespace

void QuorixPopupForceUpdate::UpdateUI() {
  const std::vector<LocalizeInfo> languages = LoadLanguages();
  // The match is exact, so the file must spell a language just as the device reports it.
  const auto texts =
      std::ranges::find(languages, Runtime::Host().device.language, &LocalizeInfo::Language);
  if (texts == languages.end()) return;
  textTitle->SetText(texts->Title);
  textUpdate->SetText(texts->Update);
  textUpdate1->SetText(texts->Update);
  textCancel->SetText(texts->Cancel);
}

void QuorixPopupForceUpdate::ButtonUpdate() {
  const auto& config = QuorixConfig::Instance<ForceUpdateConfig>();
  OpenStorePage(Runtime::Host(), config.q_core_popupUpdate_url_store_android);
}

void QuorixPopupForceUpdate::ButtonCancel() { GetNode().SetActive(false); }

void QuorixPopupForceUpdate::Awake() { Scenes::Keep(GetNode()); }

void QuorixPopupForceUpdate::ShowGroup(bool canCancel) {
  groupOkCancel->SetActive(canCancel);
  groupOk->SetActive(!canCancel);
}

}  // namespace quorix
