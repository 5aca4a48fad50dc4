/*
 * Turns text into Base64 of its AES ciphertext and back. One cipher serves the whole run, and each
 * failure to decode or decrypt an entry becomes a `StorageError`, which callers can recover from;
 * a malformed key is a `StartupError` instead.
 */
#include "framework/storage/encrypt_utils.h"

#include <algorithm>

#include "engine/runtime.h"
#include "framework/text/text_units.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

namespace {

Aes128::Key KeyFromSettings() {
  const auto key = Aes128::KeyFromBase64(Runtime::Host().settings.storageKey);
  if (!key) throw StartupError("the setting storageKey is not the Base64 of 16 bytes");
  return *key;
}

// Has a default constructor so that `PerRun` can make it; the key setting is read at that moment
// and not again.
struct StorageCipher : Aes128 {
  StorageCipher() : Aes128(KeyFromSettings()) {}
};

std::string DecodeOrThrow(std::string_view text) {
  auto bytes = Base64Decode(text);
  if (!bytes) throw StorageError("not Base64");
  return std::move(*bytes);
}

}  // namespace

std::string EncryptUtils::Encrypt(std::string_view text) {
  return Base64Encode(PerRun<StorageCipher>().Encrypt(text));
}

std::string EncryptUtils::Decrypt(std::string_view text) {
  auto plain = PerRun<StorageCipher>().Decrypt(DecodeOrThrow(text));
  if (!plain || !IsUtf8(*plain)) throw StorageError("does not decrypt to text");
  return std::move(*plain);
}

std::string EncryptUtils::DecryptBase64(std::string_view text) {
  std::string bytes = DecodeOrThrow(text);
  std::ranges::replace_if(
      bytes, [](unsigned char byte) { return byte > 0x7F; }, '?');
  return bytes;
}
