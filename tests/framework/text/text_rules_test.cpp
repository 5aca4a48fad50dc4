/*
 * Checks the rules for coloured and wrapped text, word splitting, message parsing, JSON lists and
 * account names. The validators return an empty string for accepted input and otherwise a message,
 * of which the tests look for a telling part.
 */
#include "framework/text/account_text.h"
#include "framework/text/json_helper.h"
#include "framework/text/rich_text.h"
#include "framework/text/text_parsing.h"
#include "support/scene_test.h"

namespace {

using namespace StringUtils;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(RichTextTest, NumbersAreColouredAndLinesBreakBetweenWords) {
  EXPECT_EQ(CutNumberFromString("pay 1500 for 25000", "red"),
            "pay <color=red>1.500</color> for <color=red>25K</color>");
  // Twenty nines exceed a 64-bit integer, so the number stops at 9223372036854775807 before it is
  // shortened.
  EXPECT_EQ(CutNumberFromString("99999999999999999999!", "red"),
            "<color=red>9223372036.85B</color>!");
  EXPECT_EQ(ToColor("x", Color::Hex(0x5CD73A)), "<color=#5CD73A>x</color>");
  // Width counts characters and not bytes: the first line fills all 6 although its accented
  // letters take several bytes each.
  EXPECT_EQ(ProcessStringLine("đá quý ab cdef", 6), "đá quý<br>abcdef");
}

TEST(TextParsingTest, NamesSplitIntoWords) {
  for (const auto& [name, words] : {std::pair{"PlayerName", "Player Name"},
                                    {" ", ""},
                                    {"ABCServer", "ABC Server"},
                                    {"MaxHP Up", "Max HP Up"}}) {
    EXPECT_EQ(GameExtension::UnPascalCase(name), words);
  }
}

TEST(TextParsingTest, NumbersAreReadWholeOrRefused) {
  int sender = 0;
  // The sender's "12:" is removed wherever it occurs, so the time 12:30 loses its hour as well.
  EXPECT_EQ(ProcessMessage("12:meet at 12:30", sender), "meet at 30");
  EXPECT_EQ(sender, 12);
  EXPECT_THAT(GameUtils::ParseRoomName("3_-14"), ElementsAre(3, -14));
  // A missing number raises instead of being read as 0.
  EXPECT_THROW(GameUtils::ParseRoomName("3_"), std::invalid_argument);
}

TEST(JsonHelperTest, ListTravelsUnderItems) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
  const std::string pretty = JsonHelper::ToJson(std::vector{1, 2}, true);
  EXPECT_THAT(pretty, HasSubstr("\n"));
  EXPECT_THAT(JsonHelper::FromJson<int>(pretty), ElementsAre(1, 2));
}

using AccountTextTest = SceneTest;

TEST_F(AccountTextTest, CredentialsAreMeasuredInSixteenBitUnits) {
  EXPECT_EQ(ValidateUserName("Ug 123"), "");
  EXPECT_THAT(ValidateUserName("Ug 12"), HasSubstr("6 characters"));
  EXPECT_THAT(ValidateUserName(std::string(19, 'a')), HasSubstr("18 characters"));
  EXPECT_THAT(ValidateUserName("Ug_123"), HasSubstr("Only letters"));
  // Each emoji is a surrogate pair, so three of them reach the minimum of 6 units. The five
  // letters in the next check stay below it although they take 8 bytes.
  EXPECT_EQ(ValidatePassword("😀😀😀"), "");
  EXPECT_THAT(ValidatePassword("đáquý"), HasSubstr("6 characters"));
  EXPECT_THAT(ValidatePassword(std::string(19, 'a')), HasSubstr("max 18"));
}

TEST_F(AccountTextTest, RegisteredNameGetsTheMessageOfItsFirstBrokenRule) {
  for (const char* name : {"Đặng_Thỵ 7", "!!!!!", "hello!"}) {
    EXPECT_EQ(CheckAvailableUserName(name), "") << name;
  }
  for (const auto& [name, words] : {std::pair{"Đặng", "ít nhất 5"},
                                    {"abcdefghijklmnopqrstu", "nhiều hơn 20"},
                                    {" ad!min", "đặc biệt"},
                                    {"admin ", "khoảng trống"},
                                    {"theADMIN", "không hợp lệ"}}) {
    EXPECT_THAT(CheckAvailableUserName(name), HasSubstr(words));
  }
}

}  // namespace
