/*
 * Sends requests to a loopback server and checks both what arrived there and which callback ran.
 * The callbacks write to one shared outcome, which AwaitOutcome polls while stepping frames, so
 * requests must be made one after another.
 */
#include "framework/web/http_utils.h"

#include <thread>

#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace {

class HttpUtilsTest : public SceneTest {
 protected:
  std::string AwaitOutcome() {
    // The limit is in real time because the reply comes over a connection and not from game time.
    // If it runs out, an empty string is returned and the comparison fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (_outcome.empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
      game.Frames();
    }
    // Emptied on reading, or the next wait would return the previous outcome at once.
    return std::exchange(_outcome, "");
  }

  LoopbackServer server;
  const HttpUtils::Callback onSuccess = [this](const auto& reply) { _outcome = "got " + reply; };
  const HttpUtils::Callback onFailure = [this](const auto& error) { _outcome = "lost " + error; };

 private:
  std::string _outcome;
};

TEST_F(HttpUtilsTest, JsonRequestReportsTheReplyOrTheError) {
  HttpUtils::Instance().SendRequest("PUT", server.Url(), onSuccess, onFailure, "{}");
  EXPECT_EQ(AwaitOutcome(), "got ok");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.body, "{}");
  EXPECT_EQ(request.headers.at("content-type"), "application/json");

  server.Answer(503, "busy");
  HttpUtils::Instance().SendRequest("GET", server.Url(), onSuccess, onFailure);
  EXPECT_EQ(AwaitOutcome(), "lost HTTP 503");
}

TEST_F(HttpUtilsTest, PictureIsSentAsAFormWhoseFileNameCannotAddHeaders) {
  HttpUtils::Instance().SendPostRequest(server.Url(), "JPEG", "a\"\r\nX: y", onSuccess, onFailure);
  EXPECT_EQ(AwaitOutcome(), "got ok");
  // The quote, carriage return and line feed arrive as %22, %0D and %0A, so the text after them
  // stays part of the file name.
  EXPECT_EQ(server.Requests().at(0).body, "picture|a%22%0D%0AX: y|image/jpeg|JPEG");
}

}  // namespace
