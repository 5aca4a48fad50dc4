/// The recipes of the game's two scenes.
#pragma once

class Node;

inline constexpr const char* MAIN_SCENE = "MainScene";

/// The title and its progress bar, with the services, the sound and the frame settings, which
/// stay for the whole run.
void BuildLoadingScene(Node& root);
/// The battlefield, and the lobby in front of it.
void BuildMainScene(Node& root);
