#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>

#include "app/GameHost.h"

namespace app {

namespace {
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}
}  // namespace

int RunWindow(GameHost&) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "knifecourse: no display to open a window on. Run it headless (--headless) or under a "
                 "virtual display (xvfb-run ./build/app/knifecourse).\n");
    return 1;
  }
  std::fprintf(stderr, "knifecourse: this build carries no window front end; run it with --headless\n");
  return 1;
}

}  // namespace app
