/*
 * Checks account names and passwords, answering with the message for the first rule broken, or an
 * empty string when none is. Text is converted to UTF-16 first, so lengths and letter tests work
 * on units and not on UTF-8 bytes. The order of the tests matters, since later ones rely on the
 * length checks.
 */
#include "framework/text/account_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/assets/assets.h"
#include "framework/text/text_parsing.h"
#include "framework/text/text_units.h"
#include "platform/json/json_record.h"

namespace {

// Lengths in 16-bit units.
constexpr std::size_t MIN_CREDENTIAL = 6;
constexpr std::size_t MAX_CREDENTIAL = 18;
constexpr std::size_t MIN_REGISTERED_NAME = 5;
constexpr std::size_t MAX_REGISTERED_NAME = 20;

constexpr std::u16string_view VIETNAMESE_LETTERS =
    u"àÀảẢãÃáÁạẠăĂằẰẳẲẵẴắẮặẶâÂầẦẩẨẫẪấẤậẬđĐèÈẻẺẽẼéÉẹẸêÊềỀểỂễỄếẾệỆìÌỉỈĩĨíÍịỊ"
    u"òÒỏỎõÕóÓọỌôÔồỒổỔỗỖốỐộỘơƠờỜởỞỡỠớỚợỢùÙủỦũŨúÚụỤưƯừỪửỬữỮứỨựỰỳỲỷỶỹỸýÝỵỴ";

// The range test must come first, since `std::isalnum` is undefined for values beyond an unsigned
// char.
bool IsPlain(char16_t unit) { return unit == ' ' || (unit < 0x80 && std::isalnum(unit)); }

bool IsNameUnit(char16_t unit) {
  return IsPlain(unit) || unit == '_' || VIETNAMESE_LETTERS.find(unit) != VIETNAMESE_LETTERS.npos;
}

bool IsSpace(char16_t unit) {
  constexpr std::u16string_view SPACES = u" \t\n\v\f\r\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return SPACES.find(unit) != SPACES.npos || (unit >= 0x2000 && unit <= 0x200A);
}

// A run starts at a name unit that has none before it: "ab_cd" and "ab cd" are one run, "ab-cd" is
// two.
int CountRunsOfNameUnits(std::u16string_view units) {
  int runs = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsNameUnit(units[i]) && (i == 0 || !IsNameUnit(units[i - 1]))) ++runs;
  }
  return runs;
}

// Finds a word anywhere inside the name. The caller lowers the name but not the list, so a listed
// word with an ASCII capital never matches.
bool HoldsBannedWord(const std::string& name) {
  std::vector<std::string> banned;
  ReadJsonFile(Assets::PathOf("data/banned_names.json"), banned);
  return std::ranges::any_of(banned,
                             [&](const auto& word) { return name.find(word) != name.npos; });
}

}  // namespace

std::string StringUtils::ValidateUserName(std::string_view name) {
  const std::u16string units = ToUtf16(name);
  if (units.size() < MIN_CREDENTIAL) return "Use 6 characters or more for username";
  if (units.size() > MAX_CREDENTIAL) return "Use 18 characters or less for username";
  if (!std::ranges::all_of(units, IsPlain)) return "Only letters, numbers (0-9) are allowed";
  return "";
}

std::string StringUtils::ValidatePassword(std::string_view password) {
  // "é" as one code point counts once here, though it takes two bytes in UTF-8.
  const std::size_t length = ToUtf16(password).size();
  if (length < MIN_CREDENTIAL) return "Use 6 characters or more for password";
  if (length > MAX_CREDENTIAL) return "Password max 18 character";
  return "";
}

std::string StringUtils::CheckAvailableUserName(std::string_view name) {
  const std::u16string units = ToUtf16(name);
  if (units.size() < MIN_REGISTERED_NAME) return "Tên đăng ký phải có ít nhất 5 ký tự";
  if (units.size() > MAX_REGISTERED_NAME) return "Tên đăng ký không nhiều hơn 20 ký tự";
  if (CountRunsOfNameUnits(units) > 1) return "Tên đăng ký không được chứa ký tự đặc biệt";
  // `front` and `back` need a non-empty text, which the minimum length has ensured.
  if (IsSpace(units.front()) || IsSpace(units.back())) {
    return "Tên đăng ký không được chưa ký tự khoảng trống ở đầu hoặc cuối";
  }
  // The list is read from its file on each call, so names refused above are spared that.
  if (HoldsBannedWord(ToLowerAscii(std::string(name)))) {
    return "Tên đăng ký sử dụng từ ngữ không hợp lệ";
  }
  return "";
}
