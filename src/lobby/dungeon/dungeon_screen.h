/// The dungeons tab, and the card through which a dungeon is entered.
#pragma once

#include "framework/views/base_view.h"

class Button;
class Text;

enum class PlayerDungeonType { Boss, FutureSetup };

/// Shows the lock and the keys as they are whenever the tab is opened.
class ModeDungeon : public Component {
 public:
  PlayerDungeonType modeType = PlayerDungeonType::Boss;
  /// The index of the age that opens the card on the first timeline; on later ones it is open.
  float ageUnlock = 0;
  /// The locked face and the open one.
  Ref<Node> lockMode;
  Ref<Node> mode;
  Ref<Node> keyIcon;
  Ref<Node> keyAdsIcon;
  Ref<Text> keyInforTxt;
  Ref<Button> openPopUpSelectDif;

  void CheckOpenMode();
  /// Shows the icon of a free key, or else that of a key that needs an ad.
  void SetIconKey(bool active);
  void OpenChooseDifficultyPopup();

 private:
  void Awake() override;
  void OnEnable() override { CheckOpenMode(); }
};

class DungeonScreen : public BaseView {
 public:
  void ShowViews() override;
};

/// Fills `parent`, and is hidden until its `ShowViews`.
DungeonScreen& AddDungeonScreen(Node& parent);
