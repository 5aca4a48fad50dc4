/*
 * Turns each call into one line of JSON in a buffer, which goes to the file at once when Begin has
 * run and otherwise waits for it. One mutex guards the buffer, the flag and the writing.
 */
#include "platform/outbox.h"

#include <system_error>

#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/log.h"

void Outbox::Begin() {
  const std::lock_guard lock(_mutex);
  std::error_code ignored;
  std::filesystem::remove(_path, ignored);
  _begun = true;
  WriteWaiting();
}

void Outbox::Append(std::string_view service, std::string_view name, const Json& params) {
  const Json line = {
      {"service", service}, {"name", name}, {"params", params.is_null() ? Json::object() : params}};
  const std::lock_guard lock(_mutex);
  _waiting += DumpJson(line) + '\n';
  if (_begun) WriteWaiting();
}

void Outbox::Append(std::string_view service, std::string_view name) {
  Append(service, name, Json());
}

// The caller holds the mutex. Lines that could not be written are dropped after the warning, so
// the buffer does not grow while the disk refuses.
void Outbox::WriteWaiting() {
  try {
    AppendToFile(_path, _waiting);
  } catch (const std::system_error& error) {
    Log::Write(LogType::Warning, error.what());
  }
  _waiting.clear();
}
