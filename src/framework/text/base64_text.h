/// Base64 of a text's UTF-8 bytes.
#pragma once

#include "platform/crypto/base64.h"

namespace GameExtension {

using ::Base64Encode;
/// Gives nothing for a text that is not Base64.
using ::Base64Decode;

}  // namespace GameExtension
