/*
 * Ties each purse to `PlayerModel`'s own balance, so all purses of a currency share it.
 */
#include "model/player/purse.h"

#include "model/player/player_model.h"

Purse Purse::Coins() { return Purse(PlayerModel::PlayerCoin()); }

Purse Purse::Gems() { return Purse(PlayerModel::PlayerLeaf()); }
