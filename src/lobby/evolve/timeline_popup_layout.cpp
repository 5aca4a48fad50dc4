#include "engine/animation/clip_player.h"
#include "engine/drawing/particle_emitter.h"
#include "framework/theme/theme.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/evolve/timeline_popup.h"
#include "model/ages/timeline_data.h"

namespace {

constexpr float VIEW_WIDTH = 856;
constexpr float PITCH = 460;
constexpr float BADGE = 300;
constexpr float LINE_Y = 120;
/// The line reaches a little under both of its badges.
constexpr float LINE_LENGTH = PITCH - BADGE + 20;

void LayOutLine(AgeIntimeLineInfo& info, Node& entry) {
  const Placement line = place::Center({-PITCH / 2, LINE_Y}, {LINE_LENGTH, theme::BAR_HEIGHT});
  info.lineFill = theme::AddProgressBar(entry, "Fill", line, theme::BarColor::Gold);
  info.lineBg = info.lineFill->GetNode().Parent();
  info.dot =
      theme::AddIcon(entry, "Dot", place::Center({-PITCH / 2, LINE_Y}, {90, 90}), "icons/star")
          .GetNode();
  info.dot->SetActive(false);
}

AgeIntimeLineInfo& AddAgeEntry(Node& content, int index) {
  const float left = (VIEW_WIDTH - PITCH) / 2 + PITCH * static_cast<float>(index);
  RectTransform& entry = content.AddRect("Age", place::Left({left, 0}, {PITCH, 700}));
  auto& info = entry.Add<AgeIntimeLineInfo>();
  info.myRectTransform = entry;
  info.unKnowIcon = Sprite("age_icons/unknown");

  info.halo = theme::AddGlow(entry, "Halo", place::Center({0, LINE_Y}, {560, 560})).GetNode();
  LayOutLine(info, entry);
  info.ageIconImg = theme::AddIcon(entry, "Badge", place::Center({0, LINE_Y}, Vec2(BADGE)), "");
  info.ageNameTxt = theme::AddLabel(entry, "AgeIntimeLineInfo.ageNameTxt",
                                    place::Center({0, -90}, {420, 70}), "", theme::HEADING);
  TextStyle story = theme::BODY.Sized(40);
  story.verticalAlign = VerticalAlign::Top;
  info.ageDescribeTxt = theme::AddLabel(entry, "AgeIntimeLineInfo.ageDescribeTxt",
                                        place::Center({0, -245}, {410, 200}), "", story);
  info.arrivalAnim = AddRevealEffect(info.ageIconImg->GetNode(), BADGE);
  return info;
}

}  // namespace

void LayOutTimelinePopup(TimelinePopup& popup) {
  const auto frame = theme::AddPopupFrame(
      popup,
      {.title = "Timeline", .size = {1000, 980}, .closeName = "close", .outsideName = "closeOut"});
  popup.close = frame.closeBtn;
  popup.closeOut = frame.outsideBtn;
  popup.ageData = AllTimelineData::GetInstance();

  Node& inset = theme::AddInset(frame.body, "Ages", place::Fill());
  popup.scrollView =
      AddScrollView(inset, "TimelinePopup.scrollView", place::Fill(8), Axis::Horizontal);
  // With this much room at its ends, the first and the last age can stand in the middle too.
  RectTransform& content = *popup.scrollView->content;
  content.SetSizeDelta({VIEW_WIDTH + PITCH * (TimelineData::AGES - 1), 0});
  for (int index = 0; index < TimelineData::AGES; ++index) {
    popup.ageInfos.emplace_back(AddAgeEntry(content, index));
    // An earlier badge covers the end of the line that leaves it.
    popup.ageInfos.back()->GetNode().SetSiblingIndex(0);
  }
  popup.confetti = AddConfetti(frame.panel);
}
