/*
 * Opens an SDL window, passes its events to the run and shows frames until the run or a signal
 * asks to quit. `RunUntilQuit` first handles the waiting events, so a frame sees the latest input,
 * and then draws and sleeps, or only waits while the run is paused. Mouse positions arrive in
 * window points and are turned into pixels before `Input` gets them. `Display` sets its hints
 * before it starts SDL's video, which reads some of them at that moment.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/drawing/surface.h"
#include "engine/drawing/svg_document.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

namespace {

constexpr const char* ICON_SPRITE = "app_icon";
constexpr int ICON_SIZE = 128;
constexpr int SMALLEST_WINDOW = 64;
constexpr int PAUSED_WAIT_MILLISECONDS = 100;

/// A signal belongs to the process, not to a run.
std::atomic<bool> hasQuitSignal = false;

// The handlers stay to the end, so that a second signal cannot cut the last save short.
void CatchQuitSignals() {
  // A signal can interrupt the program anywhere, so the handler only sets a flag, which the main
  // loop reads between rounds.
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { hasQuitSignal = true; });
}

/// Left to itself, SDL would settle for a display that nobody can see.
void KeepToRealDisplays() {
#ifndef __ANDROID__
  // SDL tries the drivers in the order listed, so Wayland is used only when X11 cannot be opened.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
  return window;
}

void SetIcon(SDL_Window* window) {
  // The icon is optional.
  if (!Sprite::Exists(ICON_SPRITE)) return;
  Bitmap icon = RasterizeSvg(Sprite(ICON_SPRITE).Asset()->svg, ICON_SIZE);
  SDL_SetWindowIcon(window, SurfaceOver(icon).get());
}

/// The facts about the device that only an open window can tell.
void DescribeGraphics(SDL_Window* window, Device& device) {
  SDL_RendererInfo renderer;
  // If SDL cannot tell, the device keeps the value it had.
  if (SDL_GetRendererInfo(SDL_GetRenderer(window), &renderer) == 0) {
    device.graphicsApi = renderer.name;
  }
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &device.screenDpi, nullptr, nullptr);
}

void AllowDimming(bool mayDim) {
  if (mayDim) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

}  // namespace

Window::Display::Display() {
  KeepToRealDisplays();
  // SDL would otherwise install its own handlers for the signals that `CatchQuitSignals` takes
  // over.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the mouse
  // The click that brings the window to the front then also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw StartupError(std::string("cannot open the display: ") + SDL_GetError());
  }
}

Window::Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The renderer is built from the window, so `_window` must be declared before `_renderer` in the
// class.
Window::Window(Runtime& run, const std::string& title, Vec2 size)
    : _run(run), _window(OpenWindow(title, size), SDL_DestroyWindow), _renderer(_window.get()) {
  CatchQuitSignals();
  SpriteAsset::RasterizeInBackground(true);
  SetIcon(_window.get());
  DescribeGraphics(_window.get(), Runtime::Host().device);
  SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WINDOW, SMALLEST_WINDOW);
  SDL_ShowWindow(_window.get());
  // The screen needs its size before the first frame, and later changes arrive as window events.
  Screen::Resize(_renderer.Size());
}

void Window::RunUntilQuit() {
  while (!_run.IsQuitRequested() && !hasQuitSignal) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (_run.IsPaused()) {
      // Passing null leaves the event in the queue for the poll above. The time limit lets the
      // loop notice a quit signal, which wakes no event.
      SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MILLISECONDS);
    } else {
      ShowFrame();
      SleepUntilNextFrame();
    }
  }
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return _run.RequestQuit();
    case SDL_WINDOWEVENT:
      return Handle(event.window);
    case SDL_RENDER_DEVICE_RESET:
      // After a device reset the old textures are lost and must be made again.
      return _renderer.ForgetTextures();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Press(ToPixels(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Movement without the left button held is mere hovering, not a drag.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return Input::Move(ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Release();
  }
}

void Window::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Screen::Resize(_renderer.Size());
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return _run.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button may be released outside the window's reach, so the touch is ended here instead
      // of waiting for a release.
      Input::Cancel();
      return _run.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Input::Cancel();
      return _run.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return _run.SetPaused(false);
  }
}

Vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  // On a dense display the two sizes differ: in a window of 800 by 600 points with 1600 by 1200
  // pixels, (100, 50) becomes (200, 100).
  return Vec2(x, y) * Screen::Size() / Vec2(points);
}

void Window::ShowFrame() {
  _run.Frame();
  _renderer.Show(DrawList::Prepare());
  // Applied after each frame, so a changed setting takes effect at once.
  AllowDimming(Screen::Settings().mayDim);
}

// A late frame moves the schedule on, rather than being made up for with hurried ones.
void Window::SleepUntilNextFrame() {
  const int wantedRate = Screen::Settings().targetFrameRate;
  // A rate of zero or less falls back to the default one, which also keeps it out of the division
  // below.
  const int rate = wantedRate > 0 ? wantedRate : ScreenSettings().targetFrameRate;
  const double now = Runtime::Host().clock->Monotonic();
  // At 50 frames a second after a frame due at 10.00, the next is due at 10.02: at 10.015 this
  // sleeps 0.005 seconds, while at 10.05 it does not sleep and counts on from 10.05.
  _nextFrameTime = std::max(_nextFrameTime + 1.0 / rate, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameTime - now));
}
