/*
 * Lays out the strip with two figures side by side and an info button at the right end, and hands
 * them to the view that sits on the strip itself.
 */
#include "framework/theme/theme.h"
#include "lobby/buffs/buff_stat_view.h"

BuffStatView& AddBuffStatView(Node& parent, const Placement& placement) {
  RectTransform& strip = theme::AddDarkInset(parent, "BuffStatView", placement);
  auto& view = strip.Add<BuffStatView>();
  // The 130 on the right keeps the figures clear of the button, which takes 14 + 100 = 114. At a
  // width of 760, 606 remain, about 291 for each figure.
  RectTransform& figures = strip.AddRect("Figures", place::Fill({24, 22, 130, 22}));
  view.attackBuffTxt =
      theme::AddAmount(figures, "BuffStatView.attackBuffTxt", place::Span({0, 0}, {0.48f, 1}),
                       "icons/sword", theme::HEADING)
          .text;
  view.healthBuffTxt =
      theme::AddAmount(figures, "BuffStatView.healthBuffTxt", place::Span({0.52f, 0}, {1, 1}),
                       "icons/heart", theme::HEADING)
          .text;
  view.infoBtn = theme::AddIconButton(strip, "BuffStatView.infoBtn",
                                      place::Right({-14, 0}, {100, 100}), "icons/info");
  return view;
}
