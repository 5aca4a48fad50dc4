/*
 * Places a buff view in the lobby and checks that it follows the attack blessing as it starts and
 * runs out. The view listens to the model on its own: tests only use the blessing, wait, and read
 * the texts.
 */
#include "lobby/buffs/buff_stat_view.h"

#include "engine/ui/text.h"
#include "lobby/navigation/ui_manager.h"
#include "model/boosters/booster_data.h"
#include "support/game_test.h"

namespace {

class BuffStatViewTest : public GameTest {
 protected:
  void SetUp() override {
    StartAsVeteran();
    const auto build = [this](RectTransform& root) {
      view = AddBuffStatView(root, place::Sized({800, 120}));
    };
    Template::Ui("Test", build).Instantiate(&UIManager::Instance().GetNode());
    game.Frames();
  }

  static BlessingItem& Might() { return BoosterData::GetInstance().Blessing(BoosterType::Attack); }
  const std::string& Attack() const { return view->attackBuffTxt->GetText(); }

  Ref<BuffStatView> view;
};

TEST_F(BuffStatViewTest, AMultiplierCountsUpWhenItGrowsAndDropsWhenItFalls) {
  EXPECT_EQ(Attack(), "x1");
  Might().Use();
  game.Wait(0.1);
  // A rise is animated, so after 0.1 s the text is not yet at x1.2 and is still tinted.
  EXPECT_NE(Attack(), "x1.2");
  EXPECT_NE(view->attackBuffTxt->GetColor(), Color::White());
  game.Wait(1.1);
  EXPECT_EQ(Attack(), "x1.2");
  EXPECT_EQ(view->healthBuffTxt->GetText(), "x1");

  Might().StartUseBlessing();
  // The wait is one second longer than the effect, so the blessing has surely expired.
  game.Wait(Might().durationEffectUse + 1);
  EXPECT_EQ(Attack(), "x1");
}

TEST_F(BuffStatViewTest, TheInfoButtonListsTheMultipliersAsTheyAreNow) {
  // The first pass reads the list before the blessing is used and the second after it, so values
  // kept from the first opening would fail.
  for (const char* attack : {"x1", "x1.2"}) {
    Tap("BuffStatView.infoBtn");
    EXPECT_EQ(game.TextOf("BuffStatViewItem.buffNameTxt#0"), "Unit Attack");
    EXPECT_EQ(game.TextOf("BuffStatViewItem.buffValueTxt#0"), attack);
    EXPECT_EQ(game.TextOf("BuffStatViewItem.buffValueTxt#1"), "x1");
    Tap("TotalStoneBuffInfosPopup.outBtnClose");
    Might().Use();
  }
}

}  // namespace
