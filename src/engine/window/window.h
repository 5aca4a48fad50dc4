/// The game's window. It runs the frames of a run at the pace of the screen, and tells the run of
/// the pointer, the focus and being minimised.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/window/window_renderer.h"

class Runtime;
struct SDL_WindowEvent;
union SDL_Event;

class Window {
 public:
  /// Throws `StartupError` when there is no display.
  Window(Runtime& run, const std::string& title, Vec2 size);

  /// Returns when the window is closed, at SIGINT or SIGTERM, or when the game asks to quit.
  void RunUntilQuit();

 private:
  /// Holds the connection to the display.
  struct Display {
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
  };

  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  Vec2 ToPixels(int x, int y) const;
  void ShowFrame();
  void SleepUntilNextFrame();

  Runtime& _run;
  Display _display;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  WindowRenderer _renderer;
  double _nextFrameTime = 0;  // seconds of the run's clock
};
