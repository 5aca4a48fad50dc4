/// JSON requests and picture uploads whose answers come back on the main thread. Either callback
/// may be empty.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

struct WebRequest;

class HttpUtils : public Component {
 public:
  /// Is given the reply, or what went wrong.
  using Callback = std::function<void(const std::string&)>;

  /// Outlives every scene.
  static HttpUtils& Instance();

  void SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                   std::string json = "");
  /// Uploads a JPEG picture as a form.
  void SendPostRequest(std::string url, std::string_view picture, std::string_view fileName,
                       Callback onSuccess, Callback onFailure);

 private:
  static Routine Exchange(WebRequest request, Callback onSuccess, Callback onFailure);
};
