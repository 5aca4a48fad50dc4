/// The service that asks the player's consent to ads with a form of its own. Main thread only,
/// but for the answer to `LoadForm`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
  int code = 0;
  std::string message;
};

struct ConsentRequest {
  bool isUnderAgeOfConsent = false;
  /// Makes the test devices count as inside the European Economic Area.
  bool debugAsEea = false;
  std::vector<std::string> testDevices;
};

class ConsentService {
 public:
  using Answer = std::function<void(std::optional<ConsentError>)>;

  virtual ~ConsentService() = default;

  virtual void UpdateInformation(const ConsentRequest& request, Answer onUpdated) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool IsFormAvailable() const = 0;
  /// May answer on a worker thread.
  virtual void LoadForm(Answer onLoaded) = 0;
  /// Shows the loaded form.
  virtual void ShowForm(Answer onDismissed) = 0;
};
