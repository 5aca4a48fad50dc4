/*
 * Checks Base64, AES-128 and SHA-1 against published examples, and checks that malformed input
 * yields an empty optional instead of an exception.
 */
#include <gtest/gtest.h>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/sha1.h"

using namespace std::string_literals;

TEST(Base64Test, MatchesTheStandardAtEveryPadding) {
  // The s suffix keeps the zero bytes, at which a plain literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\0\xff\0\0"s, "AP8AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
  // In turn: padding missing, too much padding, nothing but padding, text after the padding, a
  // space, and padding in the middle.
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9 ", "Z=9v"}) {
    EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
  }
}

TEST(Aes128Test, MatchesTheStandardsExampleAndAddsABlockOfPadding) {
  const Aes128 aes(Aes128::KeyFromBase64("AAECAwQFBgcICQoLDA0ODw==").value());
  const std::string plain = "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"s;
  const std::string cipher = aes.Encrypt(plain);
  // Only the first block is compared with the example; the second is padding, added because 16
  // bytes already fill a block.
  EXPECT_EQ(cipher.substr(0, 16),
            "\x69\xc4\xe0\xd8\x6a\x7b\x04\x30\xd8\xcd\xb7\x80\x70\xb4\xc5\x5a");
  EXPECT_EQ(cipher.size(), 32u);
  EXPECT_EQ(aes.Decrypt(cipher), plain);
  EXPECT_EQ(aes.Decrypt(aes.Encrypt("")), "");
}

TEST(Aes128Test, AnotherKeyOrACutTextGivesNothing) {
  const Aes128 aes({1});
  const std::string cipher = aes.Encrypt("1500 gems");
  EXPECT_EQ(Aes128({2}).Decrypt(cipher), std::nullopt);
  // Cut to 15 bytes, the text is no longer a multiple of the 16-byte block. Empty text fails too,
  // since even "" encrypts to a block of padding.
  EXPECT_EQ(aes.Decrypt(cipher.substr(1)), std::nullopt);
  EXPECT_EQ(aes.Decrypt(""), std::nullopt);
}

TEST(Sha1Test, MatchesTheStandardsExample) {
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}
