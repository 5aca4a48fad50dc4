#include "framework/theme/theme.h"
#include "local/consent/local_consent.h"

void LayOutLocalConsent(LocalConsent& form) {
  theme::AddDimmer(form.GetNode(), "Dimmer");
  RectTransform& panel = theme::AddPanel(form.GetNode(), "Panel", place::Sized({920, 960}));
  theme::AddRibbon(panel, "LocalConsent.title", place::Top({0, 52}, {740, theme::RIBBON_HEIGHT}),
                   "Your Privacy");
  theme::AddIcon(panel, "Picture", place::Top({0, -130}, {220, 220}), "icons/shield");
  theme::AddLabel(panel, "Message", place::TopBand(370, 220, 90),
                  "Ads keep this game free. May we show you ads that suit you?", theme::BODY);
  theme::AddLabel(panel, "Note", place::TopBand(600, 100, 90),
                  "Test form: your answer stays on this device.", theme::NOTE);
  form.accept = theme::AddButton(panel, "LocalConsent.accept",
                                 place::Bottom({0, 84}, theme::BUTTON_SIZE), {.caption = "Accept"});
}
