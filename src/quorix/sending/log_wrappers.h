/// The envelopes in which records travel to the publisher's event log, singly or as a batch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "quorix/logs/flex_log.h"

namespace quorix {

class LogWrapper {
 public:
  virtual ~LogWrapper() = default;

  /// Empty when the build names no event log.
  virtual std::string URL() const = 0;
  /// Blocks, so never on the main thread. Throws when the envelope may not have arrived.
  virtual void Send() const = 0;
  virtual void ValidateResponse(const std::string& reply) const = 0;

  std::string data;

 protected:
  void Post(const std::string& body) const;
};

/// One record, whose JSON text is its `data`.
class DataWrapper : public LogWrapper {
 public:
  DataWrapper() = default;
  explicit DataWrapper(const IFlexLog& record);
  DataWrapper(std::string event, std::string data, std::int64_t clientSendTime);

  std::string URL() const override;
  /// Does nothing while the publisher has switched single sends off.
  void Send() const override;
  void ValidateResponse(const std::string& reply) const override;

  bool operator==(const DataWrapper& other) const {
    return data == other.data && event == other.event;
  }

  std::int64_t clientSendTime = 0;
  std::string event;
  std::string packageName;
  std::string platform;
};

/// Many records; its `data` is a JSON array of their envelopes' JSON texts.
class BatchWrapper : public LogWrapper {
 public:
  explicit BatchWrapper(std::vector<DataWrapper> envelopes);

  std::string URL() const override;
  void Send() const override { Post(data); }
  /// Throws for anything but a batch reply. Records that the service rejects are only logged.
  void ValidateResponse(const std::string& reply) const override;

 private:
  std::vector<DataWrapper> _envelopes;
};

/// Sends at once on a pool thread, past the queue. The envelope is lost if that fails.
void SendInBackground(DataWrapper envelope);

/// Records to be sent together, past the queue.
class MessageBatch {
 public:
  void Add(const IFlexLog& record) { _envelopes.emplace_back(record); }
  BatchWrapper Wrap() const { return BatchWrapper(_envelopes); }
  /// As `SendInBackground`.
  void Send() const;

 private:
  std::vector<DataWrapper> _envelopes;
};

}  // namespace quorix

template <>
struct JsonCodec<quorix::DataWrapper> {
  static Json Write(const quorix::DataWrapper& envelope);
  static void Read(const Json& json, quorix::DataWrapper& envelope);
};
