/*
 * Builds the home tab's node tree and stores its controls in the Refs of `GamePlayScreen`. Two
 * full-size layers, "Waiting" and "Battle", share the content node, and the screen shows one at a
 * time. The daily reward, the booster and the exit button stand beside these layers in holders of
 * their own, so each can follow its own rule of visibility. Each of these holders is returned
 * together with its inner button, which lets a lock hide the button while the screen switches the
 * holder.
 */
#include "battle/hud/battle_mediator.h"
#include "battle/kill_progress/level_progress.h"
#include "battle/screen/game_play_screen.h"
#include "battle/screen/phase_btn.h"
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"

namespace {

/// The side columns begin this far below the top of the screen and in from its edges.
constexpr float COLUMN_TOP = theme::HEADER_HEIGHT + 14;
constexpr float COLUMN_SIDE = 16;
constexpr float COLUMN_GAP = 14;
/// The kill bar stands between the left column's top entry and the exit button.
constexpr float KILL_BAR_LEFT = COLUMN_SIDE + HOME_ENTRY_SIZE.x;
// Uses the same inset as `AddExit`, 10 more than the column's, so the bar ends where the exit
// button begins. A change to one needs the other.
constexpr float KILL_BAR_RIGHT = COLUMN_SIDE + 10 + theme::ICON_BUTTON_SIZE.x;
constexpr float KILL_BAR_HEIGHT = 160;

constexpr Vec2 QUEST_STRIP_SIZE{900, 140};
// The fight button is placed from this value too, so both move together.
constexpr float QUEST_STRIP_BOTTOM = theme::TAB_BAR_HEIGHT + 44;

// Row 0 is the top one. A row takes 164 + 14 = 178, so row 1 starts 178 below `COLUMN_TOP`.
Placement InLeftColumn(float row) {
  return place::TopLeft({COLUMN_SIDE, -COLUMN_TOP - row * (HOME_ENTRY_SIZE.y + COLUMN_GAP)},
                        HOME_ENTRY_SIZE);
}

RectTransform& AddRightColumn(Node& parent) {
  // The height holds exactly three entries: 3 * 164 + 2 * 14 = 520.
  RectTransform& column = parent.AddRect(
      "RightColumn", place::TopRight({-COLUMN_SIDE, -COLUMN_TOP}, {HOME_ENTRY_SIZE.x, 520}));
  column.Add<ColumnLayout>(COLUMN_GAP).alignment = {0.5f, 1};
  return column;
}

void AddPhaseBtn(Node& row, PhaseType phase) {
  auto& button = theme::AddButton(row, "PhaseBtn.myBtn", place::Sized({124, 124}));
  Node& node = button.GetNode();
  auto& phaseBtn = node.Add<PhaseBtn>();
  phaseBtn.phaseType = phase;
  phaseBtn.myBtn = button;
  // The button's own image, whose sprite `PhaseBtn` swaps between the three below.
  phaseBtn.myImg = node.Get<Image>();
  phaseBtn.myText = theme::NameCaption(button, "PhaseBtn.myText");
  phaseBtn.disable = theme::ButtonSprite(theme::ButtonColor::Grey);
  phaseBtn.enable = theme::ButtonSprite(theme::ButtonColor::Blue);
  phaseBtn.isSelect = theme::ButtonSprite(theme::ButtonColor::Green);
  // Shares the button with the number; `PhaseBtn` shows one or the other.
  phaseBtn.lockObj =
      theme::AddIcon(node, "Lock", place::Center({0, 8}, {72, 72}), "icons/lock").GetNode();
}

RectTransform& AddPhaseRow(Node& parent) {
  RectTransform& group = parent.AddRect("Phases", place::Bottom({0, 0}, {480, 124}));
  // The centres of the outer buttons lie 2 * (124 + 48) = 344 apart, so a track of 340 ends
  // beneath them and looks like a path joining all three.
  AddImage(group, "Path", place::Center({0, 6}, {340, 30}), "ui/bar_track");
  RectTransform& row = group.AddRect("Row", place::Fill());
  // Three buttons and two gaps take 3 * 124 + 2 * 48 = 468 of the group's 480.
  row.Add<RowLayout>(48.f);
  for (const PhaseType phase : {PhaseType::Phase_1, PhaseType::Phase_2, PhaseType::Phase_3}) {
    AddPhaseBtn(row, phase);
  }
  return group;
}

// Silent, because `ShowSelectBattleButton` plays the click for each change of age.
Button& AddArrow(Node& parent, std::string name, const Placement& placement,
                 std::string_view icon) {
  return theme::AddButton(
      parent, std::move(name), placement,
      {.icon = icon, .color = theme::ButtonColor::Blue, .sound = theme::ClickSound::Silent});
}

/// In the sky, between the side columns; it sinks a little on a tall screen.
void AddSelection(GamePlayScreen& screen) {
  // Hangs from `waitStateGo`, which has to be set before this call. The height of 350 holds the
  // sign (210) and the phase row (124) with 16 between them.
  RectTransform& sky =
      screen.waitStateGo->AddRect("Selection", place::At({0.5f, 0.86f}, {0, -54}, {720, 350}));
  RectTransform& sign =
      theme::AddCard(sky, "Sign", place::Top({0, 0}, {560, 210}), theme::CardColor::Night);
  // The text stays empty until `ShowGenesisAgeName` fills each label in this list.
  screen.ageNameTxt = {theme::AddLabel(sign, "GamePlayScreen.ageNameTxt",
                                       place::Fill({62, 24, 62, 34}), "", theme::TITLE)};
  screen.prevBtn = AddArrow(sign, "GamePlayScreen.prevBtn",
                            place::Left({-72, 2}, theme::ICON_BUTTON_SIZE), "icons/arrow_left");
  screen.nextBtn = AddArrow(sign, "GamePlayScreen.nextBtn",
                            place::Right({72, 2}, theme::ICON_BUTTON_SIZE), "icons/arrow_right");
  screen.groupPhaseLevel = AddPhaseRow(sky);
}

Button& AddFightButton(Node& parent) {
  // Leaves 20 above the quest strip, which lies between this button and the tab bar.
  const float bottom = QUEST_STRIP_BOTTOM + QUEST_STRIP_SIZE.y + 20;
  RectTransform& holder = parent.AddRect("Fight", place::Bottom({0, bottom}, {600, 200}));
  // The holder pulses, not the button, so the button's own scale is left alone.
  PlayWhileShown(holder, PulseClip("Pulse", holder, 0.04f, 1.6f));

  Button& button = theme::AddButton(holder, "GamePlayScreen.battleBtn", place::Fill());
  Node& node = button.GetNode();
  theme::AddIcon(node, "Icon", place::Left({40, 10}, {144, 144}), "icons/tab_battle");
  theme::AddLabel(node, "Title", place::Fill({190, 16, 44, 34}), "BATTLE", theme::TITLE.Sized(96));
  node.Add<DestinationPoint>(DestinationType::HomeBattleButtonPoint);
  return button;
}

LockableControl AddDailyReward(GamePlayScreen& screen, Node& parent) {
  RectTransform& holder = parent.AddRect("DailyReward", InLeftColumn(1));
  // `ShowState` hides this holder in battle; the button inside is left to the lock. Hiding the
  // button for both reasons would let the end of a battle undo a lock.
  screen.dailyRewardGo = holder;
  screen.dailyRewardBtn =
      AddHomeEntry(holder, "GamePlayScreen.dailyRewardBtn", "icons/calendar", "Daily");
  RectTransform& button = screen.dailyRewardBtn->GetRect();
  button.Add<DestinationPoint>(DestinationType::DailyRewardPoint);
  screen.notifyDailyRewardGo = theme::AddRedDot(button, "GamePlayScreen.notifyDailyRewardGo");
  return {holder, button};
}

LockableControl AddBooster(GamePlayScreen& screen, Node& parent) {
  // Takes the top row, and the screen never hides its holder. When the daily reward below
  // disappears in battle, no gap opens above the booster.
  RectTransform& holder = parent.AddRect("Booster", InLeftColumn(0));
  screen.boosterBtn =
      AddHomeEntry(holder, "GamePlayScreen.boosterBtn", "icons/blessing_attack", "Boost");
  return {holder, screen.boosterBtn->GetRect()};
}

LockableControl AddExit(GamePlayScreen& screen, Node& parent) {
  RectTransform& holder = parent.AddRect(
      "Exit", place::TopRight({-COLUMN_SIDE - 10, -COLUMN_TOP - 10}, theme::ICON_BUTTON_SIZE));
  screen.exitBattleGo = holder;
  screen.exitBattle = theme::AddButton(holder, "GamePlayScreen.exitBattle", place::Fill(),
                                       {.icon = "icons/close", .color = theme::ButtonColor::Red});
  // Matches the waiting state in which the screen begins; `ShowState` shows it in battle.
  holder.SetActive(false);
  return {holder, screen.exitBattle->GetRect()};
}

}  // namespace

Button& AddHomeEntry(Node& parent, std::string name, std::string_view icon, std::string caption) {
  RectTransform& entry = parent.AddRect(std::move(name), place::Sized(HOME_ENTRY_SIZE));
  theme::AddCard(entry, "Tile", place::Fill({6, 6, 6, 10}), theme::CardColor::Gold);
  theme::AddIcon(entry, "Icon", place::Top({0, -12}, {112, 112}), icon);
  theme::AddLabel(entry, "Caption", place::BottomBand(2, 44), std::move(caption), theme::SMALL);
  // The whole entry becomes the button, so a press on the tile, the icon or the caption counts
  // alike.
  return theme::MakeButton(entry);
}

GamePlayScreenParts AddGamePlayScreen(Node& parent) {
  RectTransform& root = parent.AddRect("GamePlayScreen", place::Fill());
  // Hidden before anything is added, so that no `OnEnable` in the tree runs while Refs are still
  // unset; `PhaseBtn`, for one, writes to `myText` there.
  root.SetActive(false);
  auto& screen = root.Add<GamePlayScreen>();
  RectTransform& content = theme::AddPopIn(screen);

  RectTransform& waiting = content.AddRect("Waiting", place::Fill());
  screen.waitStateGo = waiting;
  // Reads `screen.waitStateGo`, so it can't move above the line that sets it.
  AddSelection(screen);
  screen.battleBtn = AddFightButton(waiting);

  RectTransform& battle = content.AddRect("Battle", place::Fill());
  battle.SetActive(false);
  screen.battleGo = battle;
  const BattleHudParts hud = AddBattleHud(battle);
  screen.spawnMediator = hud.mediator;
  // Both anchors lie on the top edge, so the bar stretches with the screen's width. The negative
  // last inset puts its lower edge 160 below `COLUMN_TOP`.
  screen.levelProgresController = AddLevelProgressBars(
      battle,
      place::Span({0, 1}, {1, 1},
                  {KILL_BAR_LEFT, COLUMN_TOP, KILL_BAR_RIGHT, -COLUMN_TOP - KILL_BAR_HEIGHT}));
  // Needs the bars to exist already, and at least one entry in the list.
  hud.mediator.progressGo = screen.levelProgresController->levelProgresses.front();

  // The initialisers run in the order written, so the holders are added to `content` in that
  // order, after both layers.
  return {
      .screen = screen,
      .dailyReward = AddDailyReward(screen, content),
      .booster = AddBooster(screen, content),
      .exitButton = AddExit(screen, content),
      .foodAds = hud.foodAds,
      .skills = hud.skills,
      .rightColumn = AddRightColumn(waiting),
      .questStrip =
          waiting.AddRect("QuestStrip", place::Bottom({0, QUEST_STRIP_BOTTOM}, QUEST_STRIP_SIZE)),
  };
}
