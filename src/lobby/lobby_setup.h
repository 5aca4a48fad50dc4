/// What the start of the game has to do for the lobby.
#pragma once

/// Registers the lobby's popups, and loads and checks its catalogues. Throws `StartupError` naming
/// the file and the field of a bad catalogue.
void SetUpLobby();
