/*
 * Opens an SDL window with a GLES2 context, keeps a centred 9:16 game area inside it, feeds its
 * events to Input and EventSystem, and paces the frames. Opening has two halves: Open does the SDL
 * and GL work on whichever thread calls it and only collects log lines, then Adopt makes the
 * context current on the using thread and publishes the layout. Create runs both in place, while
 * WindowOpening runs Open on a worker and Adopt in Take. UpdateLayout measures the sizes that
 * ToScreen later uses to map pointers and that the backend gets as its viewport.
 */
#include "engine/platform/sdl/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/Png.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdl {

namespace {
void Write(const Window::LogLines& log) {
  for (const auto& [level, line] : log) Debug::Write(level, line);
}

// The largest 9:16 area that fits the drawable, centred.
void FitArea(int drawW, int drawH, int& x, int& y, int& w, int& h) {
  // Full width is tried first, then full height if that is too tall. A 1920 by 1080 drawable would
  // need a height of 3413, so the area becomes 608 by 1080 at x 656, y 0. The minimum of 1 keeps
  // later divisions by the area's size away from zero.
  const double aspect = 9.0 / 16.0;
  w = drawW, h = static_cast<int>(drawW / aspect + 0.5);
  if (h > drawH) h = drawH, w = static_cast<int>(drawH * aspect + 0.5);
  w = std::max(1, w), h = std::max(1, h);
  x = (drawW - w) / 2, y = (drawH - h) / 2;
}
}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& o) {
  LogLines log;
  std::unique_ptr<Window> w = Open(o, log);
  // Written before the null check, so the reason for a failed opening still reaches the log.
  Write(log);
  if (w) w->Adopt();
  return w;
}

void Window::PlanLayout(const WindowOptions& o) {
  int x, y, w, h;
  // Window points stand in for pixels here; Adopt later replaces this size with one measured from
  // the real drawable.
  FitArea(o.width, o.height, x, y, w, h);
  Screen::SetSize(w, h);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, LogLines& log) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log.emplace_back(LogLevel::Error, std::string("SDL video init failed: ") + SDL_GetError());
    return nullptr;
  }
  // Without this SDL would also turn each touch into mouse events, and one tap would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  std::unique_ptr<Window> w(new Window());
  // On X11 the GLES context comes through EGL, its own API, rather than GLX's ES profile
  // (a third less time to the first frame under a software GL); GLX where EGL fails. A
  // SDL_VIDEO_X11_FORCE_EGL in the environment still decides.
  const bool x11 = std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11";
  if (x11) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // X11 gets two attempts, EGL and then GLX; other drivers get one. The loop ends as soon as a
  // context exists.
  for (int attempt = 0; attempt < (x11 ? 2 : 1) && !w->context_; ++attempt) {
    if (attempt == 1) {
      log.emplace_back(LogLevel::Warning,
                       std::string("No GLES2 context through EGL (") + SDL_GetError() + "); trying GLX");
      // The window belongs to the video subsystem that is about to stop, so it goes first, and the
      // pointer is cleared so the destructor cannot destroy it again.
      if (w->window_) SDL_DestroyWindow(w->window_);
      w->window_ = nullptr;
      // SDL picks its GL functions when video starts: start it again choosing GLX.
      SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) break;
    }
    // Attributes must be set before the window is created, and they are set again on the second
    // attempt because restarting video resets them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
  }
  if (!w->window_) {
    log.emplace_back(LogLevel::Error, std::string("Cannot create the window: ") + SDL_GetError());
    return nullptr;
  }
  // Returning null here also destroys w, whose destructor closes the window that was opened
  // without a context.
  if (!w->context_) {
    log.emplace_back(LogLevel::Error, std::string("Cannot create a GLES2 context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  w->vsync_ = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!o.vsync) SDL_GL_SetSwapInterval(0);
  w->pace_ = o.pace;
  w->acceptInput_ = o.acceptInput;
  log.emplace_back(LogLevel::Info, std::string("GL: ") +
                                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " / " +
                                       reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return w;
}

void Window::Adopt() {
  SDL_GL_MakeCurrent(window_, context_);
  UpdateLayout();
  // Starts the pacing clock now, so the first Present is timed from adoption rather than from
  // zero.
  lastPresent_ = SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency());
}

WindowOpening::WindowOpening(WindowOptions options)
    : pending_(std::async(std::launch::async, [o = std::move(options)] {
        // The worker only fills the Result; its log lines travel with the window and are written
        // by the thread that calls Take.
        Result r;
        r.window = Window::Open(o, r.log);
        // A context is current on one thread at a time: let the taker's thread have it.
        if (r.window) SDL_GL_MakeCurrent(r.window->window_, nullptr);
        return r;
      })) {}

WindowOpening::~WindowOpening() {
  // The returned Result is a temporary, so an untaken window is destroyed at the end of this
  // statement, on this thread, and its log lines are dropped.
  if (pending_.valid()) pending_.get();
}

bool WindowOpening::Ready() const {
  return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<Window> WindowOpening::Take() {
  // get() below empties the future, so a second Take ends here with null.
  if (!pending_.valid()) return nullptr;
  Result r = pending_.get();
  Write(r.log);
  if (r.window) r.window->Adopt();
  return std::move(r.window);
}

Window::~Window() {
  // The context goes before the window it was created for, and SDL's video stops last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<GlBackend> Window::CreateBackend() {
  auto b = std::make_unique<GlBackend>();
  // A plain pointer, while the caller owns the backend: it must stay alive as long as events are
  // polled or screenshots taken. The UpdateLayout call gives the new backend its first viewport.
  backend_ = b.get();
  UpdateLayout();
  return b;
}

void Window::UpdateLayout() {
  // Drawable pixels and window points differ on high-DPI displays, so both are kept for ToScreen.
  SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  SDL_GetWindowSize(window_, &winW_, &winH_);
  FitArea(drawW_, drawH_, areaX_, areaY_, areaW_, areaH_);
  Screen::SetSize(areaW_, areaH_);
  if (backend_) backend_->SetViewport(areaX_, areaY_, areaW_, areaH_, drawW_, drawH_);
}

bool Window::ToScreen(float wx, float wy, float& sx, float& sy) const {
  const float kx = winW_ > 0 ? static_cast<float>(drawW_) / winW_ : 1,
              ky = winH_ > 0 ? static_cast<float>(drawH_) / winH_ : 1;
  // Scales points to pixels, flips y, then subtracts the area's corner. With a 540 by 960 window
  // on a 1080 by 1920 drawable, the point (100, 200) becomes (200, 1520).
  const float px = wx * kx - areaX_, py = (drawH_ - wy * ky) - areaY_;
  // The result is clamped even when the function returns false, so a drag that leaves the area
  // follows its edge.
  sx = std::clamp(px, 0.f, static_cast<float>(areaW_));
  sy = std::clamp(py, 0.f, static_cast<float>(areaH_));
  return px >= 0 && py >= 0 && px <= areaW_ && py <= areaH_;
}

bool Window::PollEvents() {
  Input& in = Input::Instance();
  SDL_Event e;
  float x, y;
  while (SDL_PollEvent(&e)) {
    // Closing and resizing still work while input is off.
    if (!acceptInput_ && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) continue;
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          UpdateLayout();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Presses in the letterbox bars are not taps.
        if (ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y)) {
          in.PointerDownPixels({x, y}, PointerSource::Mouse);
          // Set only for a press inside the area, so moves and releases belonging to a press in
          // the bars are ignored.
          mouseDown_ = true;
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y);
        in.PointerMovePixels({x, y});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
        in.PointerUpPixels({x, y});
        mouseDown_ = false;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so they are scaled to points
        // before ToScreen.
        const bool inside = ToScreen(e.tfinger.x * winW_, e.tfinger.y * winH_, x, y);
        // Keeps the low 31 bits of SDL's 64-bit finger id and adds one, so finger 0 is reported as
        // id 1.
        const int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff) + 1;
        if (e.type == SDL_FINGERDOWN) {
          if (inside) in.PointerDownPixels({x, y}, PointerSource::Touch, id);
        } else if (e.type == SDL_FINGERMOTION) {
          in.PointerMovePixels({x, y}, id);
        } else {
          in.PointerUpPixels({x, y}, id);
        }
        break;
      }
      case SDL_KEYDOWN:
        // Back works without an EventSystem. Ordinary characters arrive as SDL_TEXTINPUT, so only
        // editing keys are handled here.
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          in.Back();
        } else if (EventSystem::Exists()) {
          if (e.key.keysym.sym == SDLK_BACKSPACE) EventSystem::Instance().Backspace();
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
            EventSystem::Instance().Submit();
        }
        break;
      case SDL_TEXTINPUT:
        if (EventSystem::Exists()) EventSystem::Instance().TypeText(e.text.text);
        break;
      default:
        break;
    }
  }
  // The flag is never cleared here, so once a quit arrives every later call returns false too.
  return !quit_;
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  // Paced whether or not vsync was granted: offscreen and some X servers accept a swap
  // interval and then swap at once, which let the loop run thousands of frames a second.
  // Under a real vsync at the cap's rate the swap has already waited and this sleeps nothing.
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  double now = SDL_GetPerformanceCounter() / freq;
  const int fps = QualitySettings::targetFrameRate() > 0 ? QualitySettings::targetFrameRate() : kDefaultCap;
  if (pace_) {
    // At 60 frames a second the interval is about 16.7 ms; if 10 ms have passed since the last
    // Present, this sleeps about 6.7 ms.
    const double wait = lastPresent_ + 1.0 / fps - now;
    if (wait > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
      now = SDL_GetPerformanceCounter() / freq;
    }
  }
  // Stores the actual time after the sleep, not the planned one, so a late frame is not made up
  // for by shortening the next ones.
  lastPresent_ = now;
}

bool Window::SaveScreenshot(const std::string& path) {
  // There is nothing to read from until CreateBackend has been called.
  if (!backend_) return false;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!backend_->ReadPixels(w, h, rgba)) {
    Debug::LogError("Cannot read the frame back for " + path);
    return false;
  }
  // The frame is opaque; GL may leave alpha below 1 where blending wrote it.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return WritePng(path, w, h, rgba);
}

}  // namespace engine::sdl
