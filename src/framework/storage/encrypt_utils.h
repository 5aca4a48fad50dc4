/// The cipher of the save: AES-128 under the setting `storageKey`, written as Base64. Every build
/// that must read existing saves needs the same key.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A stored entry that does not decrypt, or does not read as what was asked for. The message never
/// quotes the entry.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EncryptUtils {
 public:
  static std::string Encrypt(std::string_view text);
  /// Throws `StorageError` unless the result is UTF-8 text.
  static std::string Decrypt(std::string_view text);
  /// Base64 decoding alone; a byte outside ASCII becomes "?". Throws `StorageError`.
  static std::string DecryptBase64(std::string_view text);
};
