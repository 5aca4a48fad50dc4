/// Connects the calls that lower layers make to the lobby.
#pragma once

void ConnectLobby();
