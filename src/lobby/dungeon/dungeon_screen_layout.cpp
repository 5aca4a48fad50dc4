/*
 * Builds the dungeons tab: a panel with a picture, a title and a story, and below them two faces
 * in the same place. `AddBossCard` sets the age that opens the card and passes it to `AddOpenFace`
 * and `AddLockedFace`, which fill in the refs that `ModeDungeon` switches and writes to.
 */
#include <algorithm>

#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "lobby/dungeon/dungeon_screen.h"
#include "model/features/unlock_feature_data.h"

namespace {

/// The card opens with its tab.
int BossAge() {
  const auto& features = UnlockFeatureData::GetInstance().unlockInfos;
  // The table must hold an entry for `FeatureType::Dungeon`, as the iterator found is read
  // directly.
  return std::ranges::find(features, FeatureType::Dungeon, &FeatureUnlockInfo::type)->ageCount;
}

/// A tile with a caption over a pill; gives the pill's parts.
theme::Amount AddFact(Node& face, const Placement& placement, std::string caption, std::string name,
                      std::string_view icon) {
  RectTransform& tile = theme::AddInset(face, "Fact", placement);
  theme::AddLabel(tile, "Caption", place::TopBand(20, 54, 20), std::move(caption),
                  theme::BODY.Sized(40));
  return theme::AddAmountPill(tile, std::move(name),
                              place::Bottom({12, 30}, {270, theme::PILL_HEIGHT}), icon);
}

void AddOpenFace(ModeDungeon& card, RectTransform& face) {
  card.mode = face;
  // The reward's text is fixed here, and the card keeps no ref to it; the keys' parts below are
  // stored, since `CheckOpenMode` updates them.
  AddFact(face, place::TopLeft({0, 0}, {428, 200}), "Reward", "Reward", theme::GEM)
      .text.SetText("Gems");
  const theme::Amount keys = AddFact(face, place::TopRight({0, 0}, {428, 200}), "Keys today",
                                     "ModeDungeon.keyInforTxt", "icons/key");
  card.keyInforTxt = keys.text;
  card.keyIcon = keys.icon.GetNode();
  card.keyIcon->SetName("ModeDungeon.keyIcon");
  // Takes over the key icon's placement, so the two can stand in for each other: `SetIconKey`
  // shows exactly one of them.
  card.keyAdsIcon =
      theme::AddIcon(keys.root, "AdIcon", keys.icon.GetRect().GetPlacement(), "icons/ad").GetNode();

  card.openPopUpSelectDif =
      theme::AddButton(face, "ModeDungeon.openPopUpSelectDif", place::Bottom({0, 0}, {520, 170}),
                       {.caption = "Enter", .icon = "icons/skull"});
  card.openPopUpSelectDif->GetNode().Add<DestinationPoint>(DestinationType::EnterDungeonPoint);
}

void AddLockedFace(ModeDungeon& card, RectTransform& face) {
  card.lockMode = face;
  theme::AddIcon(face, "Padlock", place::Top({0, -50}, {200, 200}), "icons/lock");
  theme::AddLabel(face, "Condition", place::BottomBand(50, 80, 30),
                  UnlockFeatureData::GetInstance().GetLockDescription(FeatureType::Dungeon),
                  theme::BODY);
}

void AddBossCard(Node& content) {
  RectTransform& panel =
      theme::AddPanel(content, "ModeDungeon", place::Center({0, -24}, {1010, 1340}));
  auto& card = panel.Add<ModeDungeon>();
  // Kept as a float because `ModeDungeon` compares it with the player's age in floats.
  card.ageUnlock = static_cast<float>(BossAge());
  Node& mount =
      theme::AddPlate(panel, "Mount", place::Top({0, -124}, {882, 522}), theme::OUTLINE).GetNode();
  theme::AddIcon(mount, "Picture", place::Fill(14), "scenes/dungeon");
  theme::AddRibbon(panel, "Title", place::Top({0, 52}, {800, theme::RIBBON_HEIGHT}), "Boss Dungeon",
                   theme::RibbonColor::Red);
  theme::AddLabel(panel, "Story", place::TopBand(670, 160, 90),
                  "Defeat the boss to win gems.\nYour keys come back every day.", theme::BODY);

  // Both faces share this placement, and `CheckOpenMode` shows one and hides the other. Their
  // order here does not matter for that reason.
  const Placement face = place::BottomBand(80, 410, 64);
  AddOpenFace(card, panel.AddRect("Open", face));
  AddLockedFace(card, theme::AddInset(panel, "Locked", face));
}

}  // namespace

DungeonScreen& AddDungeonScreen(Node& parent) {
  RectTransform& root = parent.AddRect("DungeonScreen", place::Fill());
  // Switched off before the card is built: `ModeDungeon::OnEnable` goes straight to `mode`,
  // `lockMode` and the key widgets, which are set only in the course of `AddBossCard`.
  root.SetActive(false);
  auto& screen = root.Add<DungeonScreen>();
  AddBossCard(theme::AddTabScreenFrame(screen));
  return screen;
}
