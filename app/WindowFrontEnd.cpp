#include "app/WindowFrontEnd.h"

#include <cstdio>

#include "app/GameHost.h"

namespace app {

int RunWindow(GameHost&) {
  std::fprintf(stderr,
               "knifecourse: this build has no window front end; run it with --headless "
               "(see README.md)\n");
  return 1;
}

}  // namespace app
