/*
 * Loads small JSON catalogues from a temporary assets folder and checks how they are found by
 * type. One kind is loaded at once through DataHolder; the other is listed in the addressable
 * holder's own file and loaded in the background, so its result can be read only after a frame. A
 * test writes its files before it first asks for the holder or starts the load.
 */
#include "framework/catalogues/addressable_data_holder.h"
#include "framework/catalogues/object_finder.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lantern {
  int price = 0;
};
// The described member names are the keys that are looked up in the JSON, so renaming a field
// changes the file format.
BOOST_DESCRIBE_STRUCT(Lantern, (), (price))

struct LanternData : ScriptableResourcesSingleton<LanternData> {
  std::vector<Lantern> lanterns;

  void Load(const CatalogueFile& file) override {
    file.Read(*this);
    for (std::size_t i = 0; i < lanterns.size(); ++i) {
      // The key and index passed to In become the "lanterns[1]" part of the error text.
      file.In("lanterns", i).Require(lanterns[i].price > 0, "price", "must be above 0");
    }
  }
};
BOOST_DESCRIBE_STRUCT(LanternData, (), (lanterns))

struct LateData : AddressScriptableSingleton<LateData> {
  int answer = 0;
  void Load(const CatalogueFile& file) override { file.Read(*this); }
};
BOOST_DESCRIBE_STRUCT(LateData, (), (answer))

class CataloguesTest : public SceneTest {
 protected:
  void SetUpRun(Runtime&) override { Runtime::Host().assetsDir = _assets.Path(); }

  void WriteAsset(const std::string& address, std::string_view text) {
    std::filesystem::create_directories((_assets.Path() / address).parent_path());
    WriteFileAtomically(_assets.Path() / address, text);
  }

  AddressableDataHolder& HolderOfLateData() {
    // The holder's instance is null while this file is absent, so it has to be written before the
    // instance is requested.
    WriteAsset("data/singleton/addressable_data_holder.json",
               R"({"dataReferenceInfos": [{"typeName": "LateData", "dataRef": "late.json"}]})");
    AddressableDataHolder& holder = *Ref(AddressableDataHolder::Instance());
    // The file names the type only as text; this call supplies the C++ type behind that name and
    // has to come before Initialize.
    holder.AddType<LateData>();
    return holder;
  }

 private:
  TempDir _assets;
};

TEST_F(CataloguesTest, CatalogueIsFoundByItsTypeOnceItIsLoaded) {
  WriteAsset("data/lantern_data.json", R"({"lanterns": [{"price": 5}]})");
  EXPECT_THROW(LanternData::GetInstance(), std::out_of_range);
  DataHolder::GetInstance().Load<LanternData>();
  EXPECT_EQ(LanternData::GetInstance().lanterns.at(0).price, 5);
  EXPECT_EQ(&ObjectFinder::Instance().dataHolder.GetData<LanternData>(),
            &LanternData::GetInstance());

  // Loading the same type again does not throw by itself; the error comes from Initialize.
  DataHolder::GetInstance().Load<LanternData>();
  EXPECT_THROW(DataHolder::GetInstance().Initialize(), std::logic_error);
}

TEST_F(CataloguesTest, BadCatalogueNamesItsFileAndField) {
  // The number 0 parses and then fails the rule in Load, while the quoted text already fails in
  // Read. Both have to report index 1, since the first lantern is valid.
  for (const char* price : {"0", "\"five\""}) {
    WriteAsset("data/lantern_data.json",
               fmt::format(R"({{"lanterns": [{{"price": 5}}, {{"price": {}}}]}})", price));
    EXPECT_THAT([] { DataHolder::GetInstance().Load<LanternData>(); },
                ThrowsMessage<StartupError>(HasSubstr("lantern_data.json: lanterns[1].price: ")));
  }
}

TEST_F(CataloguesTest, BackgroundCatalogueIsWithheldUntilTheLoadsEnd) {
  EXPECT_EQ(AddressableDataHolder::Instance(), nullptr);
  WriteAsset("late.json", R"({"answer": 42})");
  AddressableDataHolder& holder = HolderOfLateData();
  holder.Initialize();
  EXPECT_EQ(LateData::GetInstance(), nullptr);

  game.Frames();
  ASSERT_TRUE(holder.Initialized());
  EXPECT_EQ(Ref(holder.GetData<LateData>())->answer, 42);
  EXPECT_EQ(LateData::GetInstance(), nullptr);  // it was asked too early, and does not ask again
  // A type that the holder does not list throws, unlike a listed one whose load failed, which
  // gives null.
  EXPECT_THROW(holder.GetData<LanternData>(), std::out_of_range);
}

TEST_F(CataloguesTest, FailedBackgroundLoadStillCounts) {
  // The holder's list names late.json, but this test does not write it, so the load fails.
  AddressableDataHolder& holder = HolderOfLateData();
  holder.Initialize();
  game.Frames();
  EXPECT_TRUE(holder.Initialized());
  EXPECT_EQ(holder.GetData<LateData>(), nullptr);
  EXPECT_EQ(log.Count("late.json"), 1);
}

TEST_F(CataloguesTest, FinderGivesTheFirstHolderOfAKindOrNull) {
  Node& first = Root().AddChild("First");
  ObjectFinder::Instance().objects = {{ObjectID::ScreenHolder, first},
                                      {ObjectID::ScreenHolder, Root()}};
  EXPECT_EQ(ObjectFinder::GetObject(ObjectID::ScreenHolder), &first);
  EXPECT_EQ(ObjectFinder::GetObject(ObjectID::PopupHolder), nullptr);
}

}  // namespace
