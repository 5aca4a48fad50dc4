/*
 * Connects a catalogue stone with the player's record of it. The record is loaded on first use and
 * then kept in the stone; adding copies or upgrading changes it there and saves it at once. Only
 * an upgrade raises the signal.
 */
#include "model/stones/stone_item.h"

#include <array>

#include "model/stones/stone_data.h"

namespace {

// In the order of `StoneBuffType`, whose value is the index.
constexpr std::array<std::string_view, STONE_BUFF_COUNT> BUFF_NAMES{
    "All Unit Health", "All Unit Damage", "Coin Gain", "Base Health", "Food Production"};

std::string LineOf(const StoneBuffInfo& buff, int level, int levelsToGain) {
  std::string preview;
  if (levelsToGain > 0) {
    // Values are linear in the level, so the value of the gained levels is exactly the increase.
    preview = fmt::format("<color=#66D22B>(+{}%)</color>", buff.GetValue(levelsToGain));
  }
  return fmt::format("<color=green>+{}% {}</color> {}", buff.GetValue(level), preview,
                     BUFF_NAMES.at(static_cast<int>(buff.buffType)));
}

}  // namespace

PlayerStoneInfo& StoneItem::PlayerInfo() const {
  // The id selects the stored record, so it must be set before the first call.
  if (!_playerInfo) _playerInfo = PlayerStoneInfo::Create(stoneId);
  return *_playerInfo;
}

void StoneItem::AddItem(int count) {
  PlayerStoneInfo& info = PlayerInfo();
  if (info.currentLevel == 0) {
    info.currentLevel = 1;
    // Three copies of a new stone make level 1 with 2 spare. `count` must be at least 1.
    info.currentAmount = count - 1;
  } else {
    info.currentAmount += count;
  }
  info.Save();
}

void StoneItem::Upgrade() {
  PlayerInfo() = PlayerInfo().Upgraded();
  PlayerInfo().Save();
  StoneData::OnStoneUpdate().Dispatch();
}

std::string StoneItem::Description() const {
  const int level = PlayerInfo().currentLevel;
  // `Upgraded` works on a copy, so the preview spends nothing.
  const int levelsToGain = PlayerInfo().Upgraded().currentLevel - level;
  std::string text;
  for (const StoneBuffInfo& buff : buffInfos) {
    if (!text.empty()) text += '\n';
    text += LineOf(buff, level, levelsToGain);
  }
  return text;
}
