#pragma once
// The desktop window: SDL2 with an OpenGL ES 2 context, a portrait 9:16 game area
// letterboxed inside the (resizable) window. Mouse and touch become pointer events in
// engine/input, Escape and the Android back key become Back, typed text goes to the
// focused input field. Destroy the renderer (and so its backend) before the window.
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GlBackend.h"

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
  int width = 540, height = 960;
  std::string title;
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;
  // Off: Present never waits (a script on virtual time draws as fast as it can).
  bool pace = true;
  // Off: mouse, touch and keys are ignored, so only a script drives the game.
  bool acceptInput = true;
};

class Window {
 public:
  using LogLines = std::vector<std::pair<LogLevel, std::string>>;
  // Null (with the reason logged) when SDL or GL cannot start.
  static std::unique_ptr<Window> Create(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Sets the screen to the game area a window of these options has at one pixel per point,
  // so what is laid out before the window exists already has its size.
  static void PlanLayout(const WindowOptions& options);

  // The backend to hand to the Renderer; the window keeps a pointer to set its viewport.
  std::unique_ptr<GlBackend> CreateBackend();
  // Handles pending events; false once the window was asked to close.
  bool PollEvents();
  // Swaps, then waits out the rest of the frame at QualitySettings' frame-rate target
  // (kDefaultCap while the game has set none), vsync or not, unless pacing is off.
  void Present();
  static constexpr int kDefaultCap = 60;
  // Writes the frame last drawn (call before Present) as a PNG.
  bool SaveScreenshot(const std::string& path);

  int drawableWidth() const { return drawW_; }
  int drawableHeight() const { return drawH_; }
  bool quitRequested() const { return quit_; }

 private:
  friend class WindowOpening;
  Window() = default;
  // Creates the window and its context (current on this thread), keeping the log lines for
  // the caller to write: the log is the main thread's. Touches nothing outside SDL.
  static std::unique_ptr<Window> Open(const WindowOptions& options, LogLines& log);
  // On the thread that uses the window from now on: context, layout, frame pacing.
  void Adopt();
  void UpdateLayout();
  // Window coordinates (points, origin top left) to game-area pixels (origin bottom left).
  bool ToScreen(float wx, float wy, float& sx, float& sy) const;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlBackend* backend_ = nullptr;
  int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
  int areaX_ = 0, areaY_ = 0, areaW_ = 1, areaH_ = 1;
  bool vsync_ = false, quit_ = false, mouseDown_ = false, pace_ = true, acceptInput_ = true;
  double lastPresent_ = 0;
};

// Opens the window on a worker thread, so the game starts while SDL connects to the display
// and the GL driver loads (most of a tenth of a second under a software GL). Nothing else
// may start SDL meanwhile: SDL's subsystem start is not thread-safe. The window is then
// used on the thread that takes it.
class WindowOpening {
 public:
  explicit WindowOpening(WindowOptions options);
  // Waits for a window still opening; one never taken is closed.
  ~WindowOpening();
  WindowOpening(const WindowOpening&) = delete;
  WindowOpening& operator=(const WindowOpening&) = delete;
  // True once the window is open (or has failed to open), until it is taken.
  bool Ready() const;
  // Waits while it opens: the window, its context current on this thread, or null when it
  // could not open. Either way its log lines are written here.
  std::unique_ptr<Window> Take();

 private:
  struct Result {
    std::unique_ptr<Window> window;
    Window::LogLines log;
  };
  std::future<Result> pending_;
};

}  // namespace engine::sdl
