#include "app/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/theme/frames.h"
#include "lobby/loading/start_up.h"
#include "lobby/navigation/lobby_frame.h"

void BuildMainScene(Node& root) {
  root.AddChild("StartUp").Add<StartUp>();

  RectTransform& canvas = AddCanvas(root, "Canvas");
  [[maybe_unused]] const LobbyFrame lobby = AddLobbyFrame(canvas);
  theme::AddOverlays(canvas);
}
