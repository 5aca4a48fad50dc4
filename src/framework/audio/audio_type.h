/// The sounds of the game. The first two are music.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(AudioType, HomeSound, BattleSound, ButtonClick, ButtonClose, CoinDrop,
                        CoinCollect, Win, Lose, UpgradeButton, GachaOpen, GachaNormal,
                        GenesisEvolve, CrystalDie, Skill_Golem, Skill_Slow, Skill_Stun)
