/*
 * Turns button clicks and currency changes into analytics events sent through FirebaseUtils, where
 * clicks vary the event name ("shop" is sent as impression_click_shop) and money keeps one name
 * and varies its parameters.
 */
#include "services/analytics/event_loggers.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/extensions/deferred_calls.h"
#include "framework/numbers/saturate.h"
#include "services/analytics/firebase_utils.h"

namespace {

void LogClick(const std::string& eventName) {
  FirebaseUtils::LogEventsAPI("impression_click_" + eventName);
}

void LogMoney(const char* currencyName, KRNumber amount) {
  FirebaseUtils::LogEventsAPI("earn_virtual_currency",
                              {{"virtual_currency_name", currencyName},
                               {"value", SaturateTo<std::int64_t>(amount.ToFloat())}});
}

}  // namespace

void AutoLogEvent::Start() {
  auto* button = GetNode().Get<Button>();
  if (!button) return;
  // The lambda holds the component rather than the text, so the name sent is the one eventName has
  // when the delayed call runs.
  button->onClick.AddListener(
      this, [this] { GameExtension::Wait2NewFrame(this, [this] { LogClick(eventName); }); });
}

void EventButton::OnPointerClick(const PointerEvent& /*event*/) { LogClick(eventName); }

void VirtualMoneyChange::OnCoinChange(KRNumber amount) { LogMoney("gold", amount); }
void VirtualMoneyChange::OnGemChange(KRNumber amount) { LogMoney("gem", amount); }
