/// AES-128 in ECB mode with PKCS#7 padding, the cipher of the save. It keeps a save from casual
/// editing; it does not authenticate one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Aes128 {
 public:
  using Key = std::array<unsigned char, 16>;

  /// Nothing unless `text` is the Base64 of exactly 16 bytes.
  static std::optional<Key> KeyFromBase64(std::string_view text);

  explicit Aes128(const Key& key) : _key(key) {}

  std::string Encrypt(std::string_view plain) const;
  /// Nothing when the length or the padding is wrong, as it nearly always is under another key.
  std::optional<std::string> Decrypt(std::string_view cipher) const;

 private:
  Key _key;
};
