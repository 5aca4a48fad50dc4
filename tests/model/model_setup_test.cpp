/*
 * Makes sure that a faulty catalogue stops the start with an error that tells where the fault is.
 * The first test starts the whole game on damaged copies of the data, while the others call a
 * single loader or check on altered shared data. Each expects a StartupError whose message names
 * the place.
 */
#include "model/model_setup.h"

#include <fstream>

#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"
#include "platform/startup_error.h"
#include "support/model_test.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ModelSetupTest = ModelTest;

TEST_F(ModelSetupTest, BadCatalogueStopsTheStartNamingFileAndField) {
  const fs::path real = game.options.assetsDir;
  const TempDir assets;
  // Only the data is changed, so the art is linked rather than copied.
  fs::create_directory_symlink(real / "art", assets.Path() / "art");
  // The fixture's game is already running and has to end before it can be started on other assets.
  game.Quit();
  game.options.assetsDir = assets.Path();

  // The pointer is a JSON Pointer to the place to damage, and the value is JSON text. The field is
  // the part of the path that the message must contain.
  const struct {
    const char *file, *pointer, *value, *field;  // without a value, the place is removed
  } cases[] = {
      {"all_timeline_data", "/timelineDataLst/0/ages/5", nullptr, "timelineDataLst[0].ages:"},
      {"all_timeline_data", "/timelineDataLst/0/ages/1/characters/2", nullptr, "[1].characters:"},
      {"all_timeline_data", "/timelineDataLst/0/ages/2/bossUnit/statInfo/AttackRange", nullptr,
       "ages[2].bossUnit.statInfo.AttackRange"},
      {"all_timeline_data", "/timelineDataLst/0/bgs/3", R"("backgrounds/moon")", "bgs[3]"},
      {"stone_data", "/stoneItems/4/stoneId", "5", "stoneItems[4].stoneId"},
      {"stone_data", "/stoneItems/9/buffInfos", "[]", "stoneItems[9].buffInfos"},
      {"gacha_data", "/levelProbabilities/3/Rare", "99", "levelProbabilities[3]"},
      {"gacha_data", "/levelProbabilities/14", nullptr, "levelProbabilities:"},
      {"sprite_loaders", "/outlineColors/1", R"("#12345g")", "outlineColors[1]"},
      {"booster_data", "/boosterItems/1/listExpNeedUpgrade", "[1]", "[1].listExpNeedUpgrade"},
      {"booster_data", "/boosterItemVip/hps/10", nullptr, "boosterItemVip.hps"},
      {"unlock_feature_data", "/unlockInfos/0", nullptr, "unlockInfos:"},
  };
  for (const auto& [file, pointer, value, field] : cases) {
    // Each case starts from intact data, or an earlier fault could be reported instead. The old
    // copy must go first, because fs::copy fails on files that exist.
    fs::remove_all(assets.Path() / "data");
    fs::copy(real / "data", assets.Path() / "data", fs::copy_options::recursive);
    const fs::path path = assets.Path() / "data" / (std::string(file) + ".json");
    // Both operations require the place to exist, so a case whose pointer no longer fits the data
    // fails here instead of passing unnoticed.
    Json change = {{"op", value ? "replace" : "remove"}, {"path", pointer}};
    if (value) change["value"] = ParseJson(value);
    const Json broken = ParseJsonFile(path).patch(Json::array({change}));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(path) << DumpJson(broken);

    EXPECT_THAT([this] { game.Start(); },
                ThrowsMessage<StartupError>(AllOf(HasSubstr(file), HasSubstr(field))));
  }
}

TEST_F(ModelSetupTest, RarityThatCanBeDrawnNeedsAStone) {
  // The shortened list has no God stone left. The gacha table is checked against the stones in
  // memory, so they have to be loaded before it.
  StoneData::GetInstance().stoneItems.resize(80);
  EXPECT_THAT([] { LoadCatalogue<GachaData>(CatalogueFile("data/gacha_data.json")); },
              ThrowsMessage<StartupError>(HasSubstr("God: no stone")));
}

TEST_F(ModelSetupTest, EveryTemplateAddressMustBeRegistered) {
  const Template blank = Template::World("Blank", [](Node&) {});
  const TimelineData& timeline = AllTimelineData::GetInstance().GetCurrentTimeline();
  for (const std::string& address : timeline.crystalTemplates) Assets::AddTemplate(address, blank);
  for (const GenesisData& age : timeline.ages) {
    Assets::AddTemplate(age.bossUnit.unitTemplate, blank);
    for (const GenesisUnit& unit : age.characters) Assets::AddTemplate(unit.unitTemplate, blank);
  }
  EXPECT_NO_THROW(CheckModelTemplates());

  // An empty Template in place of the blank one counts as not registered, and the message must
  // give the unit that uses the address.
  Assets::AddTemplate("units/archer", Template());
  EXPECT_THAT(CheckModelTemplates,
              ThrowsMessage<StartupError>(HasSubstr("ages[2].characters[1].unitTemplate")));
}

}  // namespace
