/// Connects the layers below the battle to it.
#pragma once

/// Lets the model ask whether a battle runs, and how fast.
void ConnectModelToBattle();
