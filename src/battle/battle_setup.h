/// What the start of the game has to do for the battle.
#pragma once

/// Registers the battle's templates, then loads and checks its catalogues. Call it after
/// `SetUpModel`. Throws `StartupError` naming the file and the field of a bad catalogue.
void SetUpBattle();
