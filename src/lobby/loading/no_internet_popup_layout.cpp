/*
 * Builds the popup's frame, icon, message and Retry button, and hands the button over to the
 * popup, whose Start attaches the retry to it.
 */
#include "framework/theme/theme.h"
#include "lobby/loading/no_internet_popup.h"

void LayOutNoInternetPopup(NoInternetPopup& popup) {
  RectTransform& body = theme::AddPopupFrame(popup, {.title = "No Internet",
                                                     .size = {880, 840},
                                                     .ribbon = theme::RibbonColor::Red,
                                                     .closeName = ""})
                            .body;
  theme::AddIcon(body, "Picture", place::Top({0, -20}, {260, 260}), "icons/no_internet");
  theme::AddLabel(body, "Message", place::TopBand(300, 170, 20),
                  "The connection was lost. Please check your network and try again.", theme::BODY);
  // Start dereferences this without a test, so it has to be set before the popup starts.
  popup.requestBtn =
      theme::AddButton(body, "NoInternetPopup.requestBtn",
                       place::Bottom({0, 0}, theme::BUTTON_SIZE), {.caption = "Retry"});
}
