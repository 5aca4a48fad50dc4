/// The short texts of plain amounts: grouped digits, "1.23K", percentages.
#pragma once

#include <cstdint>
#include <string>

namespace StringUtils {

/// "1.234.567" below `max`, and the short form of `FormatMoneyK` from there on.
std::string FormatMoney(std::int64_t value, std::int64_t max);
/// "999", "1.23K", "12K", "1.23M", "5000B".
std::string FormatMoneyK(double value, int digits);
/// 0.255 gives "25%".
std::string FormatPercent100(float fraction);
/// Two decimals, less one trailing zero: "2.25", "1.5", "2.0".
std::string FloatToF2(float value);

}  // namespace StringUtils

namespace GameExtension {

/// "999", "12.35K", "1.23M", "5B".
std::string FormatMoneyK(std::int64_t value);
/// Plain below a million, then cut (never rounded) to one decimal: "123.4M", "1.2E+15".
std::string ConvertCoin(double value);
/// The suffix of a number whose first digit stands for this power of ten; empty when it has none.
std::string SetTail(int powerOfTen);

}  // namespace GameExtension
