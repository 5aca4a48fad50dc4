/*
 * Builds the popup as two sides, the player's at the left and the enemy's at the right, and stores
 * the frame's buttons, the portraits and the stat labels in the popup's fields. AddSide makes both
 * sides from the same parts; their pictures and figures stay empty until the popup's ShowViews.
 */
#include "framework/theme/theme.h"
#include "lobby/upgrades/unit_compare_popup.h"

namespace {

constexpr Vec2 SIDE_SIZE{420, 640};
constexpr float PORTRAIT_SCALE = 1.55f;

struct Side {
  Image& portrait;
  std::array<Ref<Text>, 2> stats;
};

Text& AddStat(Node& side, const std::string& name, float y, std::string_view icon) {
  Node& strip = theme::AddPlate(side, "Stat", place::BottomBand(y, 84), theme::NIGHT).GetNode();
  theme::AddIcon(strip, "Icon", place::Left({10, 0}, {70, 70}), icon);
  return theme::AddLabel(strip, name, place::Fill({86, 8, 18, 8}));
}

Side AddSide(Node& body, const Placement& placement, std::string title, Color color,
             const std::string& statName) {
  RectTransform& side = body.AddRect("Side", placement);
  theme::AddLabel(side, "Title", place::TopBand(0, 70), std::move(title),
                  theme::HEADING.Colored(color));
  // The niche ends 80 + 360 = 440 below the side's top, and the upper stat strip starts at 640 -
  // 98 - 84 = 458.
  Node& niche = theme::AddInset(side, "Niche", place::TopBand(80, 360));
  theme::AddGlow(niche, "Glow", place::Sized({350, 350}), color);
  // Has no size until the popup sets the sprite's native one; the pivot at the bottom middle makes
  // it grow upward from the niche's floor.
  Image& portrait =
      theme::AddIcon(niche, "Portrait", place::Bottom({0, 6}, {0, 0}).WithPivot({0.5f, 0}), "");
  portrait.GetNode().SetLocalScale(PORTRAIT_SCALE);
  // Damage comes before health, the order in which the popup fills the labels.
  return {portrait,
          {AddStat(side, statName, 98, "icons/sword"), AddStat(side, statName, 0, "icons/heart")}};
}

}  // namespace

void LayOutUnitComparePopup(UnitComparePopup& popup) {
  const auto frame = theme::AddPopupFrame(
      popup, {.title = "Compare", .size = {1000, 860}, .outsideName = "bgCloseBtn"});
  popup.closeBtn = frame.closeBtn;
  popup.bgCloseBtn = frame.outsideBtn;

  const Side player = AddSide(frame.body, place::Left({0, 0}, SIDE_SIZE), "You", theme::BLUE,
                              "UnitComparePopup.playerUnitStatInfos");
  popup.playerUnitIm = player.portrait;
  popup.playerUnitStatInfos = player.stats;

  const Side enemy = AddSide(frame.body, place::Right({0, 0}, SIDE_SIZE), "Enemy", theme::RED,
                             "UnitComparePopup.enemiesUnitStatInfos");
  // The negative x scale mirrors the enemy's picture about its pivot, which is centred, so it
  // stays in the middle.
  enemy.portrait.GetNode().SetLocalScale({-PORTRAIT_SCALE, PORTRAIT_SCALE});
  popup.enemyUnitIm = enemy.portrait;
  popup.enemiesUnitStatInfos = enemy.stats;

  theme::AddLabel(frame.body, "Versus", place::Center({0, 60}, {200, 120}), "VS",
                  theme::TITLE.Sized(96).Colored(theme::GOLD));
}
