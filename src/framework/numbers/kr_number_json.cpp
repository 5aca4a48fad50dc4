#include "framework/numbers/kr_number.h"
#include "platform/json/json_record.h"

Json JsonCodec<KRNumber>::Write(const KRNumber& number) {
  Json object = Json::object();
  ForEachField(number, [&](const char* name, auto field) { object[name] = ToJson(field); });
  return object;
}

void JsonCodec<KRNumber>::Read(const Json& json, KRNumber& number) {
  if (json.is_number()) {
    number = KRNumber(json_detail::ReadDouble(json));
  } else {
    // Half of the old value must not live on beside half of the new one.
    number = KRNumber::Zero();
    json_detail::ReadRecord(json, number, JsonMode::Lenient);
  }
}
