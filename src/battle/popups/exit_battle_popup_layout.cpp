/*
 * Fills the popup's frame with an icon, a question and two buttons, and stores each control in the
 * popup's Refs. Both buttons in the body are silent.
 */
#include "battle/popups/exit_battle_popup.h"
#include "framework/theme/theme.h"

void LayOutExitBattlePopup(ExitBattlePopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Leave Battle?",
                                                  .size = {900, 780},
                                                  .ribbon = theme::RibbonColor::Red,
                                                  .closeName = "",
                                                  .outsideName = "outCloseBtn"});
  popup.outCloseBtn = frame.outsideBtn;

  theme::AddIcon(frame.body, "Swords", place::Top({0, -4}, {230, 230}), "icons/tab_battle");
  // The icon ends 234 below the body's top (4 + 230), so this band, starting at 248, clears it by
  // 14.
  theme::AddLabel(frame.body, "Question", place::TopBand(248, 150, 20),
                  "Your army will retreat.\nYou keep any coins it has won.", theme::BODY);
  // The two buttons sit in opposite corners. Together they take 740 of the popup's 900, which
  // leaves at most 160 between them.
  popup.yesBtn = theme::AddButton(
      frame.body, "ExitBattlePopup.yesBtn", place::BottomLeft({0, 0}, {370, 150}),
      {.caption = "Leave", .color = theme::ButtonColor::Red, .sound = theme::ClickSound::Silent});
  popup.closeBtn = theme::AddButton(frame.body, "ExitBattlePopup.closeBtn",
                                    place::BottomRight({0, 0}, {370, 150}),
                                    {.caption = "Fight On", .sound = theme::ClickSound::Silent});
}
