/*
 * Shows the payment sheet and gives both buttons one handler, which dismisses the sheet before it
 * reports the answer.
 */
#include "local/store/local_store.h"

#include "engine/ui/button.h"

void LocalStore::Offer(const LocalListing& listing, std::function<void(bool)> onAnswer) {
  // Capturing the listing by reference is enough, as the layout runs within Show.
  LocalStore& sheet = Show<LocalStore>([&](LocalStore& made) { LayOutLocalStore(made, listing); });
  const auto answer = [&sheet, onAnswer](bool isPaid) {
    sheet.Dismiss();
    onAnswer(isPaid);
  };
  sheet.buy->onClick.AddListener(&sheet, [answer] { answer(true); });
  sheet.cancel->onClick.AddListener(&sheet, [answer] { answer(false); });
}
