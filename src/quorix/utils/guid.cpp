/*
 * Makes ids by hashing a text with SHA-1 and laying out 30 of its 40 hex digits, which two fixed
 * digits bring to 32.
 */
#include "quorix/utils/guid.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "platform/crypto/sha1.h"
#include "quorix/utils/q_time.h"

namespace quorix {

namespace {

struct GuidCounter {
  std::atomic<std::uint64_t> next = 0;
};

}  // namespace

void Guid::Seed() { PerRun<GuidCounter>().next = Random::Bits(); }

std::string Guid::New(std::string_view subject) {
  // The counter tells apart two ids made for one subject in the same millisecond.
  return Of(
      fmt::format("{} {} {}", PerRun<GuidCounter>().next++, QTime::CurrentTimeMillis(), subject));
}

std::string Guid::Of(std::string_view text) {
  const std::string hex = Sha1Hex(text);
  // The fixed digits mark version 4 and the standard variant.
  return fmt::format("{}-{}-4{}-8{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 3),
                     hex.substr(15, 3), hex.substr(18, 12));
}

}  // namespace quorix
