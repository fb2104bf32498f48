#include "app/WindowFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "app/GameHost.h"
#include "game/data/GlobalDate.h"

#ifdef KC_WINDOW
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "game/diagnostics/AutoQuality.h"
#endif

namespace app {

namespace {
// A chosen SDL video driver (offscreen, kmsdrm) needs no display server.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}
// With KC_LAUNCH_MARKS set, the window writes the steady clock (seconds) when its first
// frame is shown and when the menu first shows, so scripts/bench can time the launch; and,
// to see where the time goes, when the game has started and when the window joined it.
struct LaunchMarks {
  bool on = std::getenv("KC_LAUNCH_MARKS") != nullptr;
  bool first = false, menu = false;
  static double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  void Mark(const char* name) const {
    if (on) std::fprintf(stderr, "launch-mark %s %.6f\n", name, Now());
  }
  void AfterPresent() {
    if (!on) return;
    if (!first) {
      first = true;
      std::fprintf(stderr, "launch-mark first-frame %.6f\n", Now());
    }
    if (!menu && std::strcmp(GlobalDate::GameStateName(), "MENU") == 0) {
      menu = true;
      std::fprintf(stderr, "launch-mark menu %.6f\n", Now());
    }
  }
};
void NoDisplay() {
  std::fprintf(stderr,
               "knifecourse: no display to open a window on. Run it headless (--headless) or under a "
               "virtual display (xvfb-run ./build/app/knifecourse).\n");
}
}  // namespace

#ifdef KC_WINDOW

namespace {
// The window is waited for once the loading screen has run this long without it: the
// screen cannot finish sooner, and the game scene is rated and drawn with the real chip.
constexpr double kWindowlessSeconds = 0.5;

// The device's rank was taken before the window knew the chip: take it again, and clip
// the loaded scene's cameras by it.
void RateWithChip(const engine::GraphicsFacts& chip) {
  using Tarvex::Analysis::Optimization::AutoQuality;
  engine::DeviceInfo::SetGraphics(chip);
  AutoQuality::ForgetRatings();
  AutoQuality::AssessQuality();
  AutoQuality::OnSceneLoaded(engine::SceneManager::activeSceneIndex());
}

// Without a window to pace the frames, the same frame-rate cap as Present.
void PaceWithoutWindow(std::chrono::steady_clock::time_point& last) {
  const int fps = engine::QualitySettings::targetFrameRate() > 0 ? engine::QualitySettings::targetFrameRate()
                                                                 : engine::sdl::Window::kDefaultCap;
  last += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / fps));
  const auto now = std::chrono::steady_clock::now();
  if (last > now)
    std::this_thread::sleep_until(last);
  else
    last = now;
}
}  // namespace

int RunWindow(GameHost& host) {
  if (!HasDisplay()) {
    NoDisplay();
    return 1;
  }
  LaunchMarks marks;
  engine::sdl::WindowOptions options;
  options.title = "Knife Course";
  // The game starts and its loading screen runs while the window opens: the screen's time
  // counts from the launch rather than from the first picture.
  auto opening = std::make_unique<engine::sdl::WindowOpening>(options);
  engine::sdl::Window::PlanLayout(options);
  std::string error;
  if (!host.Start(error)) {
    std::fprintf(stderr, "knifecourse: %s\n", error.c_str());
    return 2;
  }
  // Sound goes to the default device while the window runs; without one the game is silent.
  auto audio = std::make_shared<engine::AudioSystem::Lease>();
  host.AddService(audio);
  std::unique_ptr<engine::sdl::Window> window;
  std::unique_ptr<engine::Renderer> renderer;
  // The sound device opens once the first picture is up (SDL's video must be up first, and
  // that picture need not share the core with it); until it answers, the mixer advances
  // the sources on the clock, silently.
  std::unique_ptr<engine::SdlAudioOutput::Opening> sound;
  bool soundAsked = false;
  const Options& o = host.options();
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto paced = last;
  // Seconds of play as the game counts them: a frame longer than the game's longest step
  // counts as that step, so on a starved core the screenshot still comes as far into the
  // game (past the loading screen at --after 2) as on a free one.
  double played = 0;
  int status = 0;
  float dt = 1.0f / 60;
  marks.Mark("started");
  while (!host.quitting()) {
    if (!window && (opening->Ready() || played >= kWindowlessSeconds)) {
      window = opening->Take();
      opening.reset();
      if (!window) {
        NoDisplay();
        return 1;
      }
      RateWithChip(engine::GlBackend::DescribeContext());
      // The renderer draws through the window's GL context, so it goes before the window.
      renderer = std::make_unique<engine::Renderer>(window->CreateBackend());
      marks.Mark("window");
    }
    if (window && !window->PollEvents()) break;
    if (sound && sound->Ready()) {
      (*audio)->SetOutput(sound->Take());
      sound.reset();
    }
    host.Frame(dt);
    played += std::min(dt, engine::Time::maximumDeltaTime());
    if (host.probe().exitRequested && host.probe().exitRequested()) break;
    if (window) {
      if (o.screenshot && played >= o.screenshotAfter) {
        if (!window->SaveScreenshot(*o.screenshot)) status = 1;
        break;
      }
      window->Present();
      marks.AfterPresent();
      if (!soundAsked) {
        soundAsked = true;
        sound = std::make_unique<engine::SdlAudioOutput::Opening>();
      }
    } else {
      PaceWithoutWindow(paced);
    }
    const auto now = Clock::now();
    dt = std::chrono::duration<float>(now - last).count();
    last = now;
  }
  host.Quit();
  sound.reset();  // a device still opening is waited for before SDL's video stops
  renderer.reset();
  window.reset();
  opening.reset();
  return status;
}

struct ScriptedWindow::Impl {
  std::unique_ptr<engine::sdl::Window> window;
  std::unique_ptr<engine::Renderer> renderer;
  GameHost* host = nullptr;
  bool drawn = false;  // a frame was drawn and not yet shown
};

ScriptedWindow::ScriptedWindow() : impl_(std::make_unique<Impl>()) {}

ScriptedWindow::~ScriptedWindow() {
  if (impl_->host) impl_->host->SetBeforeFrame(nullptr);
  // The renderer's backend draws through the window's context: it goes first.
  impl_->renderer.reset();
  impl_->window.reset();
}

std::unique_ptr<ScriptedWindow> ScriptedWindow::Open(bool pace) {
  if (!HasDisplay()) {
    NoDisplay();
    return nullptr;
  }
  engine::sdl::WindowOptions options;
  options.title = "Knife Course";
  // A fixed size and no vsync: the same script draws the same pictures, as fast as it can.
  options.resizable = false;
  options.vsync = false;
  options.pace = pace;
  options.acceptInput = false;
  std::unique_ptr<ScriptedWindow> w(new ScriptedWindow());
  w->impl_->window = engine::sdl::Window::Create(options);
  if (!w->impl_->window) {
    NoDisplay();
    return nullptr;
  }
  engine::DeviceInfo::SetGraphics(engine::GlBackend::DescribeContext());
  return w;
}

void ScriptedWindow::Attach(GameHost& host) {
  Impl& m = *impl_;
  m.host = &host;
  m.renderer = std::make_unique<engine::Renderer>(m.window->CreateBackend());
  host.SetBeforeFrame([&m] {
    if (m.drawn) m.window->Present();
    m.drawn = true;
    // Closing the window ends the run like a quit.
    if (!m.window->PollEvents() && m.host) m.host->Quit();
  });
  host.probe().screenshot = [&m](const std::string& file) -> std::string {
    if (!m.drawn) return "no frame has been drawn yet";
    if (!m.window->SaveScreenshot(file)) return "cannot write the screenshot " + file;
    return {};
  };
}

#else

int RunWindow(GameHost&) {
  if (!HasDisplay()) NoDisplay();
  std::fprintf(stderr, "knifecourse: built with -DKC_WINDOW=OFF; run it with --headless\n");
  return 1;
}

struct ScriptedWindow::Impl {};
ScriptedWindow::ScriptedWindow() = default;
ScriptedWindow::~ScriptedWindow() = default;
std::unique_ptr<ScriptedWindow> ScriptedWindow::Open(bool) {
  std::fprintf(stderr, "knifecourse: built with -DKC_WINDOW=OFF; --window is unavailable\n");
  return nullptr;
}
void ScriptedWindow::Attach(GameHost&) {}

#endif

}  // namespace app
