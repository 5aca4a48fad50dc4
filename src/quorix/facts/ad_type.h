/// The kinds of ad that the SDK counts and reports.
#pragma once

#include <boost/describe/enum.hpp>

namespace quorix {

enum class AdType { Banner, Interstitial, Reward, AppOpen };
BOOST_DESCRIBE_ENUM(AdType, Banner, Interstitial, Reward, AppOpen)

}  // namespace quorix
