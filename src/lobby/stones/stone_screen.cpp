/*
 * Runs the stone tab: a scrolling collection, a summon level bar and two summon buttons. A summon
 * pays, draws the stones at once and passes them to the result popup, which only displays them.
 * The collection is not reloaded by the summon itself but by the signal that the popup sends on
 * closing. The list's callbacks read the screen's own vector of stone pointers, so that vector
 * must be filled before a reload.
 */
#include "lobby/stones/stone_screen.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/deferred_calls.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/effects/level_bar.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/stones/gacha_result_popup.h"
#include "lobby/stones/summon_rate_popup.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"
#include "services/analytics/firebase_utils.h"

namespace {

// The pull counts are also the keys of the price table, which needs an entry for both.
constexpr int SINGLE_PULL = 1;
constexpr int TEN_PULL = 10;

}  // namespace

void StoneScreen::Awake() {
  // The template, the row height and the filling callback are all in place before the first reload
  // asks for rows.
  scroller->cellTemplate = cellViewTemplate;
  scroller->cellSize.y = GetCellViewSize();
  scroller->fillCell = [this](Node& row, int index) { GetCellView(row, index); };
  summonBtn_x1->onClick.AddListener(this, [this] { Summon(SINGLE_PULL); });
  summonBtn_x10->onClick.AddListener(this, [this] { Summon(TEN_PULL); });
  totalStoneBuffInfosBtn->onClick.AddListener(this, &StoneScreen::ShowTotalStoneBuffInfosPopup);
  rateInfoBtn->onClick.AddListener([] { SummonRatePopup::OpenViewAsync(); });
}

void StoneScreen::OnEnable() {
  GameSignal::UI().OnGachaStoneComplete.AddListener(this, &StoneScreen::LoadStoneData);
  PlayerModel::PlayerLeaf().onValueChange.AddListener(this,
                                                      [this](KRNumber) { StatusSummonBtn(); });
}

void StoneScreen::OnDisable() {
  // Pairs with OnEnable, so a disabled screen does not react and enabling it again does not
  // register the listeners twice.
  GameSignal::UI().OnGachaStoneComplete.RemoveListeners(this);
  PlayerModel::PlayerLeaf().onValueChange.RemoveListeners(this);
}

void StoneScreen::ShowViews() {
  LoadStoneData();
  LoadLevelGacha();
  summonX1PriceTxt->SetText(std::to_string(gachaData->gachaPrices.at(SINGLE_PULL)));
  summonX10PriceTxt->SetText(std::to_string(gachaData->gachaPrices.at(TEN_PULL)));
  Open();
  GameSignal::UI().OnUpdateGeneralHeader.Dispatch("Stones");
  StatusSummonBtn();
}

void StoneScreen::LoadStoneData() {
  _stoneItemData = stoneData->UnlockedStones();
  // Reverses the screen's own vector, so the end of the unlocked list comes first in the grid.
  std::ranges::reverse(_stoneItemData);
  emptyHint->SetActive(_stoneItemData.empty());
  // The callback holds no stones of its own: it reads the vector when it runs, so the latest load
  // is what gets shown.
  GameExtension::WaitNewFrame(this, [this] { ReloadGrid(); });
}

void StoneScreen::ReloadGrid() {
  // Back to the top first, because the new list may be shorter than the old offset.
  Ref(scroller->GetNode().Get<ScrollView>())->SetOffset(0);
  scroller->Reload(GetNumberOfCells());
}

int StoneScreen::GetNumberOfCells() const {
  const int stones = static_cast<int>(_stoneItemData.size());
  // Rounds up, so a part-filled row still counts: 9 stones give (9 + 3) / 4 = 3 rows, and none
  // give 3 / 4 = 0.
  return (stones + NUMBER_OF_CELLS_PER_ROW - 1) / NUMBER_OF_CELLS_PER_ROW;
}

void StoneScreen::GetCellView(Node& row, int dataIndex) const {
  // Row 2 starts at stone 8 and is named "Cell 8 to 11", even when the list ends earlier; the row
  // hides the cells left over.
  const int first = dataIndex * NUMBER_OF_CELLS_PER_ROW;
  row.SetName(fmt::format("Cell {} to {}", first, first + NUMBER_OF_CELLS_PER_ROW - 1));
  Ref(row.Get<GroupRowItemStone>())->SetData(_stoneItemData, first);
}

void StoneScreen::LoadLevelGacha() {
  const PlayerGachaInfo& info = gachaData->PlayerInfo();
  levelGachaTxt->SetText(info.GetLevelGacha());
  // Asked first, so that the experience for a next level is read only when there is one.
  if (info.CheckMaxLevelGacha()) {
    ShowTopLevelBar(*processLevelGachaImg, *processLeveGachaTxt);
  } else {
    ShowLevelBar(*processLevelGachaImg, *processLeveGachaTxt, info.currentExp, info.NextLevelExp());
  }
}

KRNumber StoneScreen::GetPriceSummon(int gachaCount) const {
  return KRNumber(gachaData->gachaPrices.at(gachaCount));
}

bool StoneScreen::CanPay(int gachaCount) const {
  return Purse::Gems().Covers(GetPriceSummon(gachaCount));
}

void StoneScreen::StatusSummonBtn() {
  summonBtn_x1->SetIsSelect(CanPay(SINGLE_PULL));
  summonBtn_x10->SetIsSelect(CanPay(TEN_PULL));
}

void StoneScreen::Summon(int gachaCount) {
  // Too few gems lead to the shop before anything is spent or drawn.
  if (!CanPay(gachaCount)) return UIManager::Instance().GotoShop();

  Purse::Gems().Spend(GetPriceSummon(gachaCount));
  const std::vector<StoneDropItem> drops = gachaData->GachaWithoutGroup(gachaCount);
  // The drops are captured by copy, because the popup may open after this function has returned
  // and its local vector is gone.
  GachaResultPopup::OpenViewAsync([drops](GachaResultPopup& popup) { popup.ShowViews(drops); });
  // Follows the draw, so that the bar shows the summon level and experience as the draw has left
  // them.
  LoadLevelGacha();

  FirebaseUtils::LogSpendVirtualCurrency(PlayerCurrencyType::Gem,
                                         gachaData->gachaPrices.at(gachaCount));
  FirebaseUtils::LogEventsAPI("stone_gacha", {{"level", gachaCount}});
}

void StoneScreen::ShowTotalStoneBuffInfosPopup() {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
}

std::string StoneScreen::GetTotalStoneBuffInfos() const {
  std::string text;
  for (const auto& [type, total] : stoneData->GetTotalStoneBuffInfos()) {
    // Compares the printed form, so a bonus that would read as 0% gets no line.
    if (total.ToString() == "0") continue;
    // A total of 5 becomes a green "5%" followed by the enumerator's name. A type that
    // Boost.Describe has no name for gives the empty default, and its line holds the percentage
    // alone.
    text += fmt::format("<color=#199019>{}%</color> {}\n", total,
                        boost::describe::enum_to_string(type, ""));
  }
  return text;
}
