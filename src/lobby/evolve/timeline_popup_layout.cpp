#include "engine/animation/clip_player.h"
#include "engine/drawing/particle_emitter.h"
#include "framework/theme/theme.h"
#include "framework/widgets/scroll_hints.h"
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
constexpr float DOT = 90;
constexpr float DOT_TUCK = 16;
/// Over the neighbours' words at the ends of the row, which the view would cut mid-word.
constexpr float FADE_WIDTH = 190;
constexpr float HINT = 84;

void LayOutLine(AgeIntimeLineInfo& info, Node& entry) {
  const Placement line = place::Center({-PITCH / 2, LINE_Y}, {LINE_LENGTH, theme::BAR_HEIGHT});
  info.lineFill = theme::AddProgressBar(entry, "Fill", line, theme::BarColor::Gold);
  info.lineBg = info.lineFill->GetNode().Parent();
  // The first age's star starts the line: it is tucked under the badge's rim, where the line
  // would come in.
  const Placement start = place::Center({-(BADGE + DOT) / 2 + DOT_TUCK, LINE_Y}, Vec2(DOT));
  info.dot = theme::AddIcon(entry, "Dot", start, "icons/star").GetNode();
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

/// The row's ends fade into the panel, and an arrow at each says that there is more that way.
void AddRowEnds(ScrollView& view, Node& inset) {
  auto& hints = view.GetNode().Add<ScrollHints>();
  hints.view = view;
  RectTransform& left = inset.AddRect("Start", place::Span({0, 0}, {0, 1}, {8, 8, -FADE_WIDTH, 8}));
  RectTransform& right = inset.AddRect("End", place::Span({1, 0}, {1, 1}, {-FADE_WIDTH, 8, 8, 8}));
  for (RectTransform* end : {&left, &right}) {
    AddImage(*end, "Fade", place::Fill(), "ui/inset_fade").fit = ImageFit::Stretch;
  }
  right.Find("Fade")->SetLocalScale({-1, 1});
  hints.startHint =
      theme::AddIcon(left, "Hint", place::Left({10, LINE_Y}, Vec2(HINT)), "icons/arrow_left")
          .GetNode();
  hints.endHint =
      theme::AddIcon(right, "Hint", place::Right({-10, LINE_Y}, Vec2(HINT)), "icons/arrow_right")
          .GetNode();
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
  AddRowEnds(*popup.scrollView, inset);
  popup.confetti = AddConfetti(frame.panel);
}
