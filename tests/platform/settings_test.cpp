/*
 * Checks how overrides are laid over the settings from the assets folder, and what the message
 * says when they are faulty. Load takes parsed JSON, while LoadWithFile reads a file and names it
 * in its errors.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/startup_error.h"
#include "support/temp_dir.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;

TEST(SettingsTest, OverridesChangeOnlyWhatTheyName) {
  const Settings settings = Settings::Load(FindAssetsDir(), ParseJson(R"({
    "app": {"version": "2.1"},
    "local": {"consent": "notRequired", "remoteConfig": {"on": true, "gap": 30, "text": "hi"}}})"));
  EXPECT_EQ(settings.app.version, "2.1");
  // The overrides name only the version within "app", so the name still comes from the assets:
  // objects are merged field by field, not replaced.
  EXPECT_EQ(settings.app.name, "Crystalfront");
  EXPECT_EQ(settings.local.consent, Settings::Local::Consent::NotRequired);
  // Remote values are kept as text whatever their JSON type, so 30 becomes "30" and true becomes
  // "true".
  EXPECT_THAT(settings.local.remoteConfig,
              ElementsAre(Pair("gap", "30"), Pair("on", "true"), Pair("text", "hi")));
}

TEST(SettingsTest, AFaultNamesFileAndFieldButNeverTheKey) {
  const TempDir folder;
  const auto file = folder.Path() / "mine.json";
  const std::pair<const char*, const char*> cases[] = {
      {R"({"storageKey": "c2VjcmV0"})", "storageKey"},
      {R"({"storageKey": "c2VjcmV0)", "malformed JSON"},
      {R"({"local": {"ads": "plenty"}})", "local.ads"},
      {R"({"local": {"remoteConfigDelay": -1}})", "local.remoteConfigDelay"},
      {R"({"local": 3})", "local"},
      {R"({"urls": {"probe": "file:///etc/passwd"}})", "urls.probe"},
      {"[]", "expected an object"}};
  for (const auto& [text, place] : cases) {
    WriteFileAtomically(file, text);
    EXPECT_THAT([&] { Settings::LoadWithFile(FindAssetsDir(), file); },
                ThrowsMessage<StartupError>(AllOf(HasSubstr(std::string("mine.json: ") + place),
                                                  Not(HasSubstr("c2VjcmV0")))));
  }
}
