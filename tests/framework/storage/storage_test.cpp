/*
 * Checks what is stored, what is read back and what happens to entries that cannot be read. Values
 * go in through the encrypting facade, while the raw preference store underneath serves to plant
 * damaged text or to look at the stored form. Direct reads through the facade raise an error on
 * damage, whereas setting variables and records move the damaged entry to a key ending in
 * ".damaged" and go on from defaults. Restarts show what really reached the store.
 */
#include "framework/framework_services_test.h"
#include "framework/storage/binary_storage_utils.h"
#include "framework/storage/local_storage_utils.h"
#include "framework/storage/saved_record.h"
#include "framework/storage/setting_var.h"
#include "platform/platform.h"

namespace {

using Store = LocalStorageUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* OTHER_KEY = "MDEyMzQ1Njc4OWFiY2RlZg==";  // "0123456789abcdef"

struct Garden {
  int plots = 1;
  std::vector<int> seeds{7};
  KRNumber harvest;

  // A record may parse well and still be refused: 0 or 7 plots count as damage when this check is
  // passed to LoadRecord.
  bool IsValid() const { return plots >= 1 && plots <= 6; }
};
// The order of the fields here is their order in the saved JSON.
BOOST_DESCRIBE_STRUCT(Garden, (), (plots, seeds, harvest))

class StorageTest : public FrameworkServicesTest {
 protected:
  static PreferenceStore& Prefs() { return Runtime::Host().prefs; }
};

TEST_F(StorageTest, ValuesOfEveryTypeSurviveARestart) {
  Store::SetString("text", "đá quý");
  Store::SetString("empty", "");
  Store::SetInt("two", 2);
  Store::SetLong("long", INT64_MIN);
  Store::SetBoolean("flag", true);
  Store::SetFloat("float", 0.1f);
  Store::SetKRNumber("big", {1000.5f, 2});
  // Written raw, so it is not even an encrypted empty string; reading it gives the default, as for
  // a missing key.
  Prefs().Set("blank", "");
  game.Restart();

  EXPECT_EQ(Store::GetString("text"), "đá quý");
  EXPECT_EQ(Store::GetString("empty", "default"), "");
  EXPECT_EQ(Store::GetInt("two"), 2);
  // The stored 2 does not count as true, and the default of true is not used because the entry
  // exists.
  EXPECT_FALSE(Store::GetBoolean("two", true));
  EXPECT_EQ(Store::GetLong("long"), INT64_MIN);
  EXPECT_TRUE(Store::GetBoolean("flag"));
  EXPECT_EQ(Store::GetFloat("float"), 0.1f);
  EXPECT_EQ(Store::GetString("big"), R"({"currentValue":1000.5,"hsIndex":2})");
  EXPECT_EQ(Store::GetKRNumber("big").ToStr(), "1000.5M");
  EXPECT_EQ(Store::GetInt("blank", 9), 9);
  EXPECT_EQ(Store::GetInt("missing", 9), 9);
  EXPECT_FALSE(Store::HasKey("missing"));
}

TEST_F(StorageTest, StoredValueIsWhatTheOpensslCommandMakes) {
  game.options.settings.storageKey = OTHER_KEY;
  // The changed key takes effect with the new run.
  game.Restart();
  Store::SetInt("five", 5);
  // printf 5 | openssl enc -aes-128-ecb -K 30313233343536373839616263646566 -base64
  EXPECT_EQ(Prefs().Get("five"), "HGNKOg0Iig3PVJR5vdS7KQ==");
}

TEST_F(StorageTest, FloatsAreWrittenWithADotAndReadWithEitherMark) {
  for (const auto& [value, text] : {std::pair{123456.79f, "123456.8"},
                                    {12345678, "1.234568E+07"},
                                    {0.00001f, "1E-05"},
                                    {-1.5f, "-1.5"}}) {
    Store::SetFloat("f", value);
    EXPECT_EQ(Store::GetString("f"), text);
    // Only seven significant digits are written, so 123456.79 comes back as 123456.8. The
    // comparison is therefore with the text and not with the original value.
    EXPECT_EQ(Store::GetFloat("f"), std::stof(text));
  }
  Store::SetString("f", "1,5");
  EXPECT_EQ(Store::GetFloat("f"), 1.5f);
}

TEST_F(StorageTest, FacadeRaisesOnADamagedEntryAndLeavesIt) {
  // In turn: not Base64, Base64 too short for a cipher block, trailing letters, a fraction, and
  // one more than the largest 32-bit integer.
  for (const std::string& stored :
       {std::string("not Base64!"), std::string("AAAA"), EncryptUtils::Encrypt("12x"),
        EncryptUtils::Encrypt("1,5"), EncryptUtils::Encrypt("2147483648")}) {
    Prefs().Set("n", stored);
    EXPECT_THROW(Store::GetInt("n"), StorageError) << stored;
    EXPECT_EQ(Prefs().Get("n"), stored);
  }
  Store::SetString("big", R"({"currentValue":1.5,"hsIndex":"two"})");
  EXPECT_THROW(Store::GetKRNumber("big"), StorageError);
  // A byte that UTF-8 never uses, a sequence cut short, an overlong form and an encoded surrogate.
  // Writing them succeeds; reading raises.
  for (const char* notUtf8 : {"\xFF", "\xC3", "\xC0\x80", "\xED\xA0\x80"}) {
    Store::SetString("s", notUtf8);
    EXPECT_THROW(Store::GetString("s"), StorageError);
  }
}

TEST_F(StorageTest, SettingStoresThenNotifiesAtEveryWrite) {
  IntVar count("count", 3);
  std::vector<int> storedWhenHeard;
  // Reading the store inside the callback proves that the value was written before listeners were
  // told.
  count.onValueChange.AddListener([&](int) { storedWhenHeard.push_back(Store::GetInt("count")); });
  EXPECT_EQ(count.Value(), 3);
  EXPECT_FALSE(Store::HasKey("count"));

  count.SetValue(5);
  // An unchanged value is still announced, hence two fives.
  count.SetValue(5);
  EXPECT_THAT(storedWhenHeard, ElementsAre(5, 5));

  // The variable keeps its loaded copy and does not notice a write that goes past it.
  Store::SetInt("count", 8);
  EXPECT_EQ(count.Value(), 5);
}

TEST_F(StorageTest, QuietChangesTouchOnlyTheCopyInMemory) {
  Store::SetLong("n", 10);
  LongVar number("n", 0);
  std::vector<std::int64_t> heard;
  number.onValueChange.AddListener([&](std::int64_t value) { heard.push_back(value); });

  number.AddValueWithoutDispatch(3);  // not loaded yet, so there is nothing to add to
  // Dispatch loads the stored 10 and announces it; the next addition then has a base and gives 13.
  // The store stays at 10.
  number.Dispatch();
  number.AddValueWithoutDispatch(3);
  number.Dispatch();
  EXPECT_THAT(heard, ElementsAre(10, 13));
  EXPECT_EQ(Store::GetLong("n"), 10);

  FloatVar speed("speed", 1);
  speed.UpdateWithoutDispatch(4);
  speed.AddValueWithoutDispatch(2);
  EXPECT_EQ(speed.Value(), 2);
}

TEST_F(StorageTest, DamagedSettingIsSetAsideOnceAndGoesOnFromItsDefault) {
  Prefs().Set("coins", "garbage");
  // This entry decrypts and parses, but the check passed to IntVar refuses negative counts, so it
  // is treated as damaged too.
  Store::SetInt("battles", -4);
  // The second start finds the entries already set aside, so it falls back to the defaults without
  // logging the damage again.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(KRNumberVar("coins", KRNumber(20)).Value().ToStr(), "20");
    EXPECT_EQ(IntVar("battles", 0, [](int count) { return count >= 0; }).Value(), 0);
    game.Restart();
  }
  EXPECT_EQ(Prefs().Get("coins.damaged"), "garbage");
  EXPECT_EQ(Store::GetInt("battles.damaged"), -4);
  EXPECT_EQ(log.Count("coins.damaged"), 1);
}

TEST_F(StorageTest, RecordKeepsItsFieldOrderAndTheInitialValuesOfMissingFields) {
  Garden garden;
  EXPECT_FALSE(LoadRecord("garden", garden));
  // The unknown "weeds" is dropped, while the absent seeds and harvest keep the values the struct
  // was created with.
  Store::SetString("garden", R"({"plots":4,"weeds":2})");
  EXPECT_TRUE(LoadRecord("garden", garden, &Garden::IsValid));
  SaveRecord("garden", garden);
  EXPECT_EQ(Store::GetString("garden"),
            R"({"plots":4,"seeds":[7],"harvest":{"currentValue":0.0,"hsIndex":0}})");
}

TEST_F(StorageTest, DamagedRecordIsSetAsideAndLeavesNoHalfReadFields) {
  // Cut off, wrong type after some fields were readable, out of range, not an object, and empty.
  // In the second and third, fields read before the fault must not show in the result.
  for (const char* text :
       {R"({"plots":3)", R"({"plots":3,"seeds":[1,"x"]})", R"({"seeds":[],"plots":7})", "[]", ""}) {
    SCOPED_TRACE(text);
    Store::SetString("garden", text);
    Garden garden;
    EXPECT_FALSE(LoadRecord("garden", garden, &Garden::IsValid));
    EXPECT_EQ(ToJson(garden), ToJson(Garden()));
    // The default "none" tells an empty text that was set aside from no entry at all.
    EXPECT_EQ(Store::GetString("garden.damaged", "none"), text);
  }
}

TEST_F(StorageTest, WrongKeyStopsTheStartAndLeavesTheSaveAsItWas) {
  // Three entries are the fewest for which a key can be judged wrong.
  for (const char* key : {"a", "b", "c"}) Store::SetInt(key, 1);
  game.Quit();
  const auto save = ReadFile(dataDir.Path() / "prefs.db");
  ASSERT_TRUE(save);

  game.options.settings.storageKey = OTHER_KEY;
  game.options.setUp = SetUpGame;
  EXPECT_THAT([&] { game.Start(); }, ThrowsMessage<StartupError>(HasSubstr("storageKey")));
  EXPECT_EQ(ReadFile(dataDir.Path() / "prefs.db"), save);
}

TEST_F(StorageTest, KeyCountsAsWrongOnlyWhenThreeEntriesAndMostOfTheStoreFail) {
  const struct {
    int sound, unreadable, setAside;
    // Two failures are too few; 3 of 5 are most of the store; 3 of 6 are only half. In the last
    // case the five entries already set aside are not counted, which leaves two.
    bool isWrong;
  } cases[] = {{0, 2, 0, false}, {2, 3, 0, true}, {3, 3, 0, false}, {0, 2, 5, false}};
  for (const auto& [sound, unreadable, setAside, isWrong] : cases) {
    for (const std::string& key : Prefs().Keys()) Prefs().Delete(key);
    for (int i = 0; i < sound; ++i) Store::SetInt(fmt::format("sound{}", i), i);
    for (int i = 0; i < unreadable; ++i) Prefs().Set(fmt::format("bad{}", i), "garbage");
    for (int i = 0; i < setAside; ++i) Prefs().Set(fmt::format("old{}.damaged", i), "garbage");
    if (isWrong) {
      EXPECT_THROW(CheckStorageKey(), StartupError);
    } else {
      EXPECT_NO_THROW(CheckStorageKey());
    }
  }
}

TEST_F(StorageTest, FileStoreStaysInsideTheDataFolder) {
  EXPECT_EQ(BinaryStorageUtils::GetString("note", "none"), "none");
  BinaryStorageUtils::SetString("note", "hello");
  EXPECT_EQ(BinaryStorageUtils::GetString("note"), "hello");
  EXPECT_THROW(BinaryStorageUtils::SetString("../note", "hello"), StorageError);
}

}  // namespace
