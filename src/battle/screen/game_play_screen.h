/// The lobby's home tab, which is also the battle screen: the battlefield stands behind it all the
/// time. While it waits, the player picks the enemy's age and the phase; in battle it shows the
/// HUD.
#pragma once

#include <vector>

#include "battle/control/game_mode_type.h"
#include "battle/screen/lockable_control.h"
#include "framework/views/base_view.h"
#include "model/player/progress_types.h"

class BattleMediator;
class Button;
class LevelProgresController;
class Text;

class GamePlayScreen : public BaseView {
 public:
  Ref<Node> waitStateGo;
  Ref<Node> battleGo;
  Ref<Button> battleBtn;
  Ref<Button> exitBattle;
  Ref<Node> exitBattleGo;
  Ref<BattleMediator> spawnMediator;
  Ref<Button> nextBtn;
  Ref<Button> prevBtn;
  Ref<Button> dailyRewardBtn;
  Ref<Button> boosterBtn;
  Ref<Node> dailyRewardGo;
  Ref<Node> notifyDailyRewardGo;
  Ref<LevelProgresController> levelProgresController;
  Ref<Node> groupPhaseLevel;
  std::vector<Ref<Text>> ageNameTxt;

  void ShowViews() override;
  void ShowWaitingBattle();
  void ShowSelectBattleButton();
  void ShowGenesisAgeName();
  void NextGenesisBattle() { SelectGenesis(_currentGenesis + 1); }
  void PrevGenesisBattle() { SelectGenesis(_currentGenesis - 1); }
  void OnClickPhaseBtn(PhaseType phase);
  void OnUpdateWaveType();

  void StartBattle();
  /// The screen must be the one shown.
  void StartBattleBoss(int currentBossAge);
  void OnExitBattleBtn();
  /// Gives the battle up, unless it has its result already.
  void OpenEndPopupWithCoin();

  void OnDailyRewardUpdate();
  void ShowDailyReward();
  void OnBoosterBtn();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowState(bool isBattle);
  void SelectGenesis(int age);

  int _currentGenesis = 0;  // the selected enemy age
  GameModeType _gameModeType = GameModeType::Campaign;
  PhaseType _currentPhase = PhaseType::None;
};

/// The screen, and the places on it that belong to the lobby.
struct GamePlayScreenParts {
  GamePlayScreen& screen;

  LockableControl dailyReward;
  LockableControl booster;  // stays in battle
  LockableControl exitButton;
  LockableControl foodAds;
  LockableControl skills;

  // These two are empty, and hidden in battle.
  /// Under the header's right end; takes entries of `HOME_ENTRY_SIZE`, placed by `place::Sized`.
  RectTransform& rightColumn;
  /// 900x140, between the fight button and the tab bar.
  RectTransform& questStrip;
};

inline constexpr Vec2 HOME_ENTRY_SIZE{150, 164};

/// An icon button with a caption, like those of the calendar and the boosters; `name` is
/// "Class.field". `theme::NameCaption` gives its caption.
Button& AddHomeEntry(Node& parent, std::string name, std::string_view icon, std::string caption);

/// Fills `parent`, which spans the screen behind the header and the tab bar. It is hidden until its
/// `ShowViews`.
GamePlayScreenParts AddGamePlayScreen(Node& parent);
