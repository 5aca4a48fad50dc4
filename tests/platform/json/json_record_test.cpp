/*
 * Checks how described structs are read from JSON and written back. The types below cover nesting,
 * a base class, enums, optionals, containers and a type with a codec of its own. Read starts from
 * a default-constructed value, so whatever the JSON leaves out shows the default. Lenient mode
 * skips unknown fields and Strict mode reports them, with errors carrying the path to the faulty
 * field.
 */
#include "platform/json/json_record.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/files.h"
#include "support/temp_dir.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Tier { Melee, Ranger };
BOOST_DESCRIBE_ENUM(Tier, Melee, Ranger)

struct Percent {
  int value = 0;
};

struct Named {
  std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Unit : Named {
  Tier tier = Tier::Melee;
  int meatCost = 3;
  float speed = 0.1f;
  bool boss = false;
  std::optional<std::uint8_t> rank;
};
// The base class is listed too, and its fields come first in the output, so name precedes tier.
BOOST_DESCRIBE_STRUCT(Unit, (Named), (tier, meatCost, speed, boss, rank))

struct Army {
  std::vector<Unit> units;
  std::array<double, 2> home{};
  std::map<std::string, std::vector<bool>> flags;
  Percent morale;
};
BOOST_DESCRIBE_STRUCT(Army, (), (units, home, flags, morale))

template <class T>
T Read(std::string_view text, JsonMode mode = JsonMode::Lenient) {
  T value;
  ReadJson(ParseJson(text), value, mode);
  return value;
}

}  // namespace

// This specialisation has to stand before the first test that reads or writes an Army, since that
// use would otherwise instantiate the general codec.
template <>
struct JsonCodec<Percent> {
  static Json Write(const Percent& percent) { return fmt::format("{}%", percent.value); }
  static void Read(const Json& json, Percent& percent) {
    // stoi stops at the percent sign, so "40%" gives 40. For a JSON number, get throws instead,
    // which is reported as "has the wrong form".
    percent.value = std::stoi(json.get<std::string>());
  }
};

TEST(JsonRecordTest, EveryKindOfFieldComesBackInListedOrder) {
  const std::string text =
      R"({"units":[{"name":"archer","tier":1,"meatCost":-7,"speed":0.3,"boss":true,"rank":255},)"
      R"({"name":"","tier":0,"meatCost":0,"speed":3.4028235e+38,"boss":false,"rank":null}],)"
      R"("home":[-1.5,"Infinity"],"flags":{"won":[true,false]},"morale":"40%"})";
  // The text must come back byte for byte. That includes the float 0.3 without extra digits, the
  // largest float, the largest 8-bit rank, and infinity as a string, since JSON has no number for
  // it.
  EXPECT_EQ(DumpJson(ToJson(Read<Army>(text, JsonMode::Strict))), text);
}

TEST(JsonRecordTest, MissingNullAndUnknownFieldsLeaveTheDefaults) {
  // An enum may be given by name as well as by number, and 2.0 passes as a whole number. The null
  // leaves the name at its default.
  const auto unit = Read<Unit>(R"({"name": null, "tier": "Ranger", "colour": 4, "rank": 2.0})");
  EXPECT_EQ(unit.name, "nobody");
  EXPECT_EQ(unit.meatCost, 3);
  EXPECT_EQ(unit.tier, Tier::Ranger);
  EXPECT_EQ(unit.rank, 2);
}

TEST(JsonRecordTest, AListThatIsReadReplacesTheOldOne) {
  std::vector<int> list = {1, 2, 3};
  ReadJson(ParseJson("[9]"), list);
  EXPECT_EQ(list, std::vector{9});
}

TEST(JsonRecordTest, ErrorsNameTheField) {
  // The limits are tried just outside: 2147483648 is one above the largest int, 1e39 exceeds the
  // largest float of about 3.4e38, and tier 2 follows the last value, 1. Paths join fields with
  // dots and list positions with brackets.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"units": [{}, {"meatCost": "3"}]})", "units[1].meatCost: expected a whole number"},
      {R"({"units": [{"meatCost": 1.5}]})", "units[0].meatCost: expected a whole number"},
      {R"({"units": [{"meatCost": 2147483648}]})", "units[0].meatCost: 2147483648 is not between"},
      {R"({"units": [{"rank": -1}]})", "units[0].rank: -1 is not between 0 and 255"},
      {R"({"units": [{"speed": 1e39}]})", "units[0].speed: 1e+39 is too large"},
      {R"({"units": [{"tier": 2}]})", "units[0].tier: expected one of Melee, Ranger"},
      {R"({"units": [{"meatcost": 2}]})", "units[0].meatcost: unknown field"},
      {R"({"flags": {"won": [0]}})", "flags.won[0]: expected true or false"},
      {R"({"home": [1]})", "home: expected 2 items"},
      {R"({"morale": 4})", "morale: has the wrong form"},
      {"[]", "expected an object"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Read<Army>(text, JsonMode::Strict); },
                ThrowsMessage<JsonError>(testing::StartsWith(message)));
  }
}

TEST(JsonRecordTest, AFaultyFileIsAStartupErrorNamingFileAndPlace) {
  const TempDir folder;
  const auto file = folder.Path() / "army.json";
  const auto read = [&] {
    Army army;
    ReadJsonFile(file, army);
  };
  // The file does not exist yet, so this is the unreadable case.
  EXPECT_THAT(read, ThrowsMessage<StartupError>(HasSubstr("army.json: cannot be read")));
  WriteFileAtomically(file, "{\n\"units\": [\n}");
  EXPECT_THAT(read, ThrowsMessage<StartupError>(HasSubstr("army.json: malformed JSON in line 3")));
  // No mode is passed, yet the misspelt field is refused: files are read strictly.
  WriteFileAtomically(file, R"({"unit": []})");
  EXPECT_THAT(read, ThrowsMessage<StartupError>(HasSubstr("army.json: unit: unknown field")));
}

TEST(JsonTextTest, HostileTextIsAnErrorAndNoCrash) {
  // A parser that recursed once per bracket could exhaust the stack at this depth.
  const std::string brackets = std::string(500'000, '[') + std::string(500'000, ']');
  EXPECT_THROW(ParseJson(brackets), JsonError);
  EXPECT_THROW(ParseJson("1e999"), JsonError);
  EXPECT_THROW(ParseJson(""), JsonError);
  // Brackets inside a string are no nesting, and the escaped quote before them must not be taken
  // for its end.
  EXPECT_TRUE(ParseJson("\"\\\"" + brackets + "\"").is_string());
  // A byte that is not valid UTF-8 is written as the replacement character.
  EXPECT_EQ(DumpJson("a\xff"), "\"a\uFFFD\"");
}
