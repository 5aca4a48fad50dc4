/*
 * Wraps messages in a colour tag for the log, and unpacks a failure into its message first.
 */
#include "quorix/utils/quorix_log.h"

#include "quorix/utils/q_sdk_exception.h"

namespace quorix {

void WriteColoured(LogType type, std::string_view colour, std::string_view message) {
  Log::Write(type, fmt::format("<color={0}> {1} </color>", colour, message));
}

// `failure` must not be null, as it is rethrown to learn its type.
void WriteColoured(LogType type, std::string_view colour, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const AggregateException& bundle) {
    // Bundles within bundles are unpacked in turn, and an empty one writes nothing.
    for (const std::exception_ptr& inner : bundle.failures) WriteColoured(type, colour, inner);
  } catch (const std::exception& error) {
    WriteColoured(type, colour, error.what());
  }
}

}  // namespace quorix
