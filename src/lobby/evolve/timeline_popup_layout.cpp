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
/// The room of an age's name and story, in the middle of its slot: between one age's words and the
/// next's is a gap.
constexpr float WORDS_WIDTH = 420;
constexpr float WORDS_GAP = PITCH - WORDS_WIDTH;
constexpr float VIEW_MARGIN = 8;
/// How far into the view the neighbours' words reach while an age stands in the middle. There they
/// would be cut mid-word, so a cover hides them, and a fade across the gap softens its edge.
constexpr float NEIGHBOUR_REACH = (VIEW_WIDTH - PITCH - WORDS_GAP) / 2;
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

/// One end of the row: `side` is 0 at the left and 1 at the right.
RectTransform& AddRowEnd(Node& inset, std::string name, float side) {
  // The inset's colour, under its rim.
  constexpr Color INSET = Color::Hex(0xe8cc9a);
  const float inner = -(VIEW_MARGIN + NEIGHBOUR_REACH + WORDS_GAP);
  const bool isLeft = side == 0;
  RectTransform& end = inset.AddRect(
      std::move(name), place::Span({side, 0}, {side, 1},
                                   isLeft ? Margins{VIEW_MARGIN, VIEW_MARGIN, inner, VIEW_MARGIN}
                                          : Margins{inner, VIEW_MARGIN, VIEW_MARGIN, VIEW_MARGIN}));
  const Margins cover = isLeft ? Margins{0, 0, WORDS_GAP, 0} : Margins{WORDS_GAP, 0, 0, 0};
  AddImage(end, "Cover", place::Fill(cover), "").SetColor(INSET);
  const float toward = 1 - side;
  const Margins fade = isLeft ? Margins{-WORDS_GAP, 0, 0, 0} : Margins{0, 0, -WORDS_GAP, 0};
  Image& gradient =
      AddImage(end, "Fade", place::Span({toward, 0}, {toward, 1}, fade), "ui/inset_fade");
  gradient.fit = ImageFit::Stretch;
  if (!isLeft) gradient.GetNode().SetLocalScale({-1, 1});
  return end;
}

/// The row's ends fade into the panel, and an arrow at each says that there is more that way.
void AddRowEnds(ScrollView& view, Node& inset) {
  auto& hints = view.GetNode().Add<ScrollHints>();
  hints.view = view;
  RectTransform& left = AddRowEnd(inset, "Start", 0);
  RectTransform& right = AddRowEnd(inset, "End", 1);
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
