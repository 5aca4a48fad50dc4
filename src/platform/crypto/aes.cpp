/*
 * Runs AES through OpenSSL's EVP interface. Both directions share `Transform`, which returns
 * nothing on failure; `Decrypt` passes that on, while `Encrypt` treats it as an exception.
 */
#include "platform/crypto/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "platform/crypto/base64.h"

namespace {

constexpr std::size_t BLOCK_SIZE = 16;

// The values are the ones `EVP_CipherInit_ex` takes for its direction.
enum Direction { DECRYPT = 0, ENCRYPT = 1 };

std::optional<std::string> Transform(const Aes128::Key& key, std::string_view input,
                                     Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of input become 32. The extra block leaves room for
  // that.
  std::string output(input.size() + BLOCK_SIZE, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  const auto* in = reinterpret_cast<const unsigned char*>(input.data());
  int body = 0;
  int tail = 0;
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                        direction) &&
      EVP_CipherUpdate(context.get(), out, &body, in, static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), out + body, &tail);
  if (!done) {
    // OpenSSL's error queue belongs to the thread; left in place, these errors could be mistaken
    // for those of a later call.
    ERR_clear_error();
    return std::nullopt;
  }
  // Drops the unused room. Encrypting 20 bytes gives a body of 16 and a tail of 16.
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

}  // namespace

std::optional<Aes128::Key> Aes128::KeyFromBase64(std::string_view text) {
  Key key;
  const std::optional<std::string> bytes = Base64Decode(text);
  if (!bytes || bytes->size() != key.size()) return std::nullopt;
  std::ranges::copy(*bytes, key.begin());
  return key;
}

std::string Aes128::Encrypt(std::string_view plain) const {
  // Throws `std::bad_optional_access` if OpenSSL fails.
  return Transform(_key, plain, ENCRYPT).value();
}

std::optional<std::string> Aes128::Decrypt(std::string_view cipher) const {
  return Transform(_key, cipher, DECRYPT);
}
