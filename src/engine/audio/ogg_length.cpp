/*
 * Walks the pages of an Ogg file held in memory, taking each off the front of the view. The sample
 * rate comes from the header in the first page, and the length from the running sample count of
 * the page flagged as last. No audio is decoded.
 */
#include "engine/audio/ogg_length.h"

#include <cstdint>

namespace {

constexpr std::string_view PAGE_MARK = "OggS";
constexpr std::size_t FLAGS_AT = 5;
constexpr std::size_t SAMPLES_SO_FAR_AT = 6;
constexpr std::size_t SEGMENT_COUNT_AT = 26;
constexpr std::size_t SEGMENT_SIZES_AT = 27;
constexpr unsigned LAST_PAGE = 4;

constexpr std::string_view VORBIS_MARK = "\1vorbis";
constexpr std::size_t SAMPLE_RATE_AT = 12;
constexpr std::size_t SAMPLE_RATE_SIZE = 4;

struct Page {
  bool isLast;
  std::int64_t samplesSoFar;
  std::string_view content;
};

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size = 1) {
  // Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
  return value;
}

/// Takes one page off the front of `bytes`.
std::optional<Page> TakePage(std::string_view& bytes) {
  if (bytes.size() < SEGMENT_SIZES_AT || !bytes.starts_with(PAGE_MARK)) return {};
  // The table has one byte for each segment, so a header is 27 to 282 bytes long.
  const std::size_t headerSize = SEGMENT_SIZES_AT + LittleEndian(bytes, SEGMENT_COUNT_AT);
  if (bytes.size() < headerSize) return {};
  std::size_t size = 0;
  for (std::size_t at = SEGMENT_SIZES_AT; at < headerSize; ++at) size += LittleEndian(bytes, at);
  if (bytes.size() < headerSize + size) return {};

  const Page page{(LittleEndian(bytes, FLAGS_AT) & LAST_PAGE) != 0,
                  static_cast<std::int64_t>(LittleEndian(bytes, SAMPLES_SO_FAR_AT, 8)),
                  bytes.substr(headerSize, size)};
  bytes.remove_prefix(headerSize + size);
  return page;
}

}  // namespace

std::optional<float> OggLength(std::string_view bytes) {
  std::optional<Page> page = TakePage(bytes);
  if (!page || !page->content.starts_with(VORBIS_MARK)) return {};
  if (page->content.size() < SAMPLE_RATE_AT + SAMPLE_RATE_SIZE) return {};
  // Read before the loop below, which replaces the first page.
  const std::uint64_t sampleRate = LittleEndian(page->content, SAMPLE_RATE_AT, SAMPLE_RATE_SIZE);

  while (page && !page->isLast) page = TakePage(bytes);
  // No page is left when the data broke off before the last one.
  if (!page || sampleRate == 0 || page->samplesSoFar < 0) return {};
  // A float holds whole counts exactly only up to 2^24, so the division is done in double.
  return static_cast<float>(static_cast<double>(page->samplesSoFar) / sampleRate);
}
