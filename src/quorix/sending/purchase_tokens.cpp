/*
 * Seals purchase tokens inside an envelope's data text and masks them in log text. Sealing
 * replaces the token with a prefix and the Base64 of its encrypted form, and unsealing goes by
 * that prefix. Sealing doesn't check for the prefix, so a sealed envelope must be unsealed before
 * it is sealed again.
 */
#include "quorix/sending/purchase_tokens.h"

#include "engine/runtime.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/platform.h"
#include "quorix/sending/log_wrappers.h"
#include "quorix/utils/json_util.h"

namespace quorix {

namespace {

constexpr const char* TOKEN_KEY = "purchaseToken";
constexpr std::string_view SEAL = "sealed:";
constexpr std::string_view MASK = "***";

Aes128 Cipher() {
  return Aes128(Aes128::KeyFromBase64(Runtime::Host().settings.storageKey).value());
}

/// Empty for a record without one.
std::string TokenOf(const DataWrapper& envelope) {
  const Json record = JsonUtil::TryFromJson<Json>(envelope.data).value_or(Json());
  const auto token = record.find(TOKEN_KEY);
  return token != record.end() && token->is_string() ? token->get<std::string>() : "";
}

void SetToken(DataWrapper& envelope, const std::string& token) {
  // Both callers have found a token by now, so the data is known to parse.
  Json record = ParseJson(envelope.data);
  record[TOKEN_KEY] = token;
  envelope.data = DumpJson(record);
}

}  // namespace

void SealToken(DataWrapper& envelope) {
  const std::string token = TokenOf(envelope);
  if (token.empty()) return;
  SetToken(envelope, std::string(SEAL) + Base64Encode(Cipher().Encrypt(token)));
}

void UnsealToken(DataWrapper& envelope) {
  const std::string token = TokenOf(envelope);
  if (!token.starts_with(SEAL)) return;
  const std::string encrypted = Base64Decode(token.substr(SEAL.size())).value_or("");
  SetToken(envelope, Cipher().Decrypt(encrypted).value_or(""));
}

std::string WithoutTokens(std::string text, std::span<const DataWrapper> envelopes) {
  for (const DataWrapper& envelope : envelopes) {
    const std::string token = TokenOf(envelope);
    // An empty search text matches everywhere, so the loop below would never end.
    if (token.empty()) continue;
    // The search goes on behind the mask: abc123 in "id=abc123;" is found at 3, the text becomes
    // "id=***;" and the search resumes at 6.
    for (auto at = text.find(token); at != text.npos; at = text.find(token, at + MASK.size())) {
      text.replace(at, token.size(), MASK);
    }
  }
  return text;
}

}  // namespace quorix
