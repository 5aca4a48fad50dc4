/*
 * Puts an inset box with one large label into the content area of the shared notice; the text
 * starts empty because the layout is not given the address.
 */
#include "framework/theme/theme.h"
#include "local/links/local_link.h"

void LayOutLocalLink(LocalLink& sheet) {
  RectTransform& content = LayOutLocalNotice(
      sheet, {.title = "Link", .message = "A phone would open this; the desktop cannot."});
  RectTransform& box = theme::AddInset(content, "Box", place::Fill());
  sheet.address = theme::AddLabel(box, "LocalLink.address", place::Fill({30, 20, 30, 20}), "",
                                  theme::BODY.Sized(50));
}
