/*
 * Names a record after its class, queues it for sending, and supplies a plain record that writes
 * only its creation time.
 */
#include "quorix/logs/flex_log.h"

#include "engine/core/type_name.h"
#include "platform/json/json_text.h"
#include "quorix/sending/log_send_service.h"
#include "quorix/utils/q_time.h"

namespace quorix {

// `*this` gives the type of the actual record, so renaming a record class renames its event.
std::string IFlexLog::Event() const { return TypeName(typeid(*this)); }

void IFlexLog::Send() { LogSendService::Instance().Enqueue(DataWrapper(*this)); }

PlainFlexLog::PlainFlexLog() : clientCreateDate(QTime::CurrentTimeMillis()) {}

void PlainFlexLog::WriteFields(Json& object) const {
  object["clientCreateDate"] = clientCreateDate;
}

}  // namespace quorix
