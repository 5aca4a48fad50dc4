/*
 * Builds the kill-progress bars from the catalogue, each with its track, skull counter and chests.
 * The bars are created hidden and are filled with their tables and chests straight away, so that
 * they are ready when the controller activates one. Positions along the track follow from the
 * number of chests, in step with how `LevelProgress` works out the fill.
 */
#include "battle/kill_progress/level_progress.h"
#include "battle/kill_progress/progress_reward_item.h"
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"

namespace {

constexpr Vec2 CHEST_SIZE{104, 104};
/// As wide as five chests stand apart on the narrowest bar, which still holds "45 Kill" at full
/// size.
constexpr Vec2 KILL_LABEL_SIZE{126, 50};
constexpr TextStyle KILL_LABEL_STYLE = theme::LABEL.Sized(40);

/// Stands at `share` of the track's length. A tick shows once the chest is gone.
ProgressRewardItem& AddChest(Node& track, float share) {
  // Both anchors are the same point, so the chest keeps its size and moves with the track's
  // length.
  RectTransform& spot =
      track.AddRect("ProgressRewardItem.claimBtn",
                    {{share, 0.5f}, {share, 0.5f}, {0.5f, 0.5f}, {-8, 4}, CHEST_SIZE});
  auto& chest = spot.Add<ProgressRewardItem>();
  chest.claimBtn = theme::MakeButton(spot);
  chest.flareGo = theme::AddGlow(spot, "Flare", place::Sized({210, 210})).GetNode();
  chest.flareGo->SetActive(false);
  // Nothing switches the tick on or off. The chest, added after it and larger at 96 against 56,
  // covers it until `itemHolder` is hidden.
  theme::AddIcon(spot, "Claimed", place::Sized({56, 56}), "icons/check");
  chest.itemHolder =
      theme::AddIcon(spot, "Chest", place::Sized({96, 96}), "icons/chest_closed").GetNode();
  chest.boxAnim = spot.Add<ClipPlayer>();
  // The clip animates `itemHolder`, so the chest's icon has to exist before this.
  chest.boxAnim->clips = {RattleClip(ProgressRewardItem::BOX_CLIP, *chest.itemHolder)};
  chest.killCountTxt =
      theme::AddLabel(spot, "ProgressRewardItem.killCountTxt",
                      place::Bottom({0, -40}, KILL_LABEL_SIZE), "", KILL_LABEL_STYLE);
  return chest;
}

LevelProgress& AddBar(Node& parent, const KillProgressTables& tables) {
  RectTransform& root = parent.AddRect("LevelProgress", place::Fill());
  // Deactivated before the component is added, so `OnEnable` waits for the controller and finds
  // `tables` and `items` filled in.
  root.SetActive(false);
  auto& bar = root.Add<LevelProgress>();
  bar.tables = tables;
  theme::AddPlate(root, "Shade", place::Fill({-6, 2, -12, 2}), theme::NIGHT.WithAlpha(0.55f));

  const Placement trackPlace = place::Span({0, 1}, {1, 1}, {70, 40, 70, -40 - theme::BAR_HEIGHT});
  bar.progressIm =
      theme::AddProgressBar(root, "LevelProgress.progressIm", trackPlace, theme::BarColor::Gold);
  // The skull and the chests hang on the track, not on the fill, which is the part that changes
  // with the kills.
  Node& track = *bar.progressIm->GetNode().Parent();
  Node& skull =
      theme::AddIcon(track, "Skull", place::Left({-62, 2}, {92, 92}), "icons/skull").GetNode();
  bar.killCountTxt =
      theme::AddLabel(skull, "LevelProgress.killCountTxt", place::Bottom({0, -42}, {110, 52}), "0",
                      theme::LABEL.Colored(theme::GOLD));

  // The loader holds a bar's tables to one length, so any of them would do for the count. Four
  // rows put chests at 0.25, 0.5, 0.75 and 1, with the last at the track's end.
  const auto chests = static_cast<float>(tables.normalProgress.size());
  for (float number = 1; number <= chests; ++number) {
    bar.items.emplace_back(AddChest(track, number / chests));
  }
  return bar;
}

}  // namespace

LevelProgresController& AddLevelProgressBars(Node& parent, const Placement& placement) {
  RectTransform& root = parent.AddRect("LevelProgresController", placement);
  auto& controller = root.Add<LevelProgresController>();
  for (const KillProgressTables& tables : KillProgressData::GetInstance().bars) {
    // Keeps the catalogue's order, by which the controller finds a bar from its phase.
    controller.levelProgresses.emplace_back(AddBar(root, tables));
  }
  return controller;
}
