/*
 * Silences the log's standard error output through a static initialised once.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "engine/core/Log.h"

namespace fuzz {

void QuietLog() {
  static const bool done = [] {
    engine::Debug::SetStderrEnabled(false);
    return true;
  }();
  (void)done;
}

}  // namespace fuzz
