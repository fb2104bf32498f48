#include "app/App.h"

#include <cstdio>

namespace app {
int Main(int, char**) {
  std::fprintf(stderr, "knifecourse: not built yet\n");
  return 0;
}
}  // namespace app
