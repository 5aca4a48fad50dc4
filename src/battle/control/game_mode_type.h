/// The kinds of battle.
#pragma once

enum class GameModeType { Campaign, BossDungeon };
