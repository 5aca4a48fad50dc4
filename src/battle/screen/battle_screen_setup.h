/// What the start of the game has to do for the battle's interface.
#pragma once

/// Registers the battle's popups and loads the kill chests. Throws `StartupError` naming the file
/// and the field of a bad table.
void SetUpBattleScreen();
