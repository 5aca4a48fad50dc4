/// What the start of the game has to do for the lobby.
#pragma once

/// Registers the lobby's popups, loads and checks its catalogues, and joins its daily features to
/// the daily reset. Throws `StartupError` naming the file and the field of a bad catalogue.
void SetUpLobby();
