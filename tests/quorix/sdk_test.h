/// The SDK alone in an empty scene, with its two services on loopback. Tests start it themselves.
#pragma once

#include "platform/platform.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

class SdkTest : public DriverTest {
 protected:
  SdkTest();

  /// Starts or restarts the game, and plays until the SDK's start-up is over.
  void Launch(double secondsAway = 0);
  /// Plays on, letting every request end before the next frame.
  void Play(double seconds);
  void GoOffline();
  void AcceptLogs();

  /// The envelopes of all batches that have reached the event log, taken or not, in order.
  std::vector<Json> BatchedEnvelopes() const;
  /// The records of one event in those batches, and among the single sends.
  std::vector<Json> Batched(std::string_view event) const;
  std::vector<Json> SentSingly(std::string_view event) const;

  std::filesystem::path DataFile() const { return dataDir.Path() / "data/Sdk/Data.txt"; }
  /// The value that the data file holds under a key, or null.
  Json Stored(const std::string& key) const;
  void WriteDataFile(std::string_view content) const;

  LoopbackServer gateway;
  LoopbackServer eventLog;
  std::function<void()> beforeStart = [] {};
  std::function<void(Node&)> buildScene = [](Node&) {};
};
