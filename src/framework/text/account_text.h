/// The rules for user names and passwords. Each check gives the message for the first rule that
/// is broken, or an empty text when all is well.
#pragma once

#include <string>
#include <string_view>

namespace StringUtils {

std::string ValidateUserName(std::string_view name);
std::string ValidatePassword(std::string_view password);
/// Allows Vietnamese letters, and refuses the words of assets/data/banned_names.json.
std::string CheckAvailableUserName(std::string_view name);

}  // namespace StringUtils
