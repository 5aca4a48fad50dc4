/// What the publisher's event log asks of a record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.h"

namespace quorix {

/// Marks a record as analytics data.
struct IDataLog {};

class IFlexLog {
 public:
  virtual ~IFlexLog() = default;

  /// Unix milliseconds.
  virtual std::int64_t CreatedTime() const = 0;
  /// The class's name, unless the kind has an event name of its own.
  virtual std::string Event() const;
  /// Queues the record for the next batch.
  virtual void Send();
  virtual void WriteFields(Json& object) const = 0;
};

/// Base of records without the common header.
class PlainFlexLog : public IFlexLog, public IDataLog {
 public:
  std::int64_t CreatedTime() const override { return clientCreateDate; }
  void WriteFields(Json& object) const override;

  std::int64_t clientCreateDate;

 protected:
  PlainFlexLog();
};

}  // namespace quorix
