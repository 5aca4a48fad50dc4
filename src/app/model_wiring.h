/// Connects the framework's questions about the player to the model.
#pragma once

/// Audio follows the player's settings, and the debug actions pay into the player's purse.
void ConnectFrameworkToModel();
