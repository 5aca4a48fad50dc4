/*
 * Builds the panel that the notices share and returns its empty content band for the caller to
 * fill. It also sets close and progress, which LocalNotice::Awake uses, so a notice's layout has
 * to call it.
 */
#include "engine/core/type_name.h"
#include "framework/theme/theme.h"
#include "local/local_notice.h"

namespace {

constexpr Vec2 PANEL_SIZE{1000, 660};

}  // namespace

RectTransform& LayOutLocalNotice(LocalNotice& notice, const NoticeLook& look) {
  // typeid of a polymorphic reference gives the actual class, so the names differ between a
  // LocalLink and a LocalReview.
  const std::string prefix = TypeName(typeid(notice)) + ".";
  Node& root = notice.GetNode();
  Image& dimmer = theme::AddDimmer(root, prefix + "close");
  notice.close = dimmer.GetNode().Add<Button>();

  // The panel lets taps through to the dimmer, so that a tap anywhere closes the sheet.
  RectTransform& panel = theme::AddPanel(root, "Panel", place::Bottom({0, 40}, PANEL_SIZE));
  theme::AddRibbon(panel, prefix + "title", place::Top({0, 52}, {640, theme::RIBBON_HEIGHT}),
                   look.title, theme::RibbonColor::Purple);
  // The band starts at 130 and is 220 high, so it ends at 350, just above the message at 370.
  RectTransform& content = panel.AddRect("Content", place::TopBand(130, 220, 70));
  theme::AddLabel(panel, prefix + "message", place::TopBand(370, 70, 70), look.message,
                  theme::BODY);
  theme::AddLabel(panel, "Note", place::TopBand(450, 56, 70), "Test sheet: tap to close.",
                  theme::NOTE);
  notice.progress =
      theme::AddProgressBar(panel, prefix + "progress",
                            place::BottomBand(70, theme::BAR_HEIGHT, 130), theme::BarColor::Gold);
  return content;
}
