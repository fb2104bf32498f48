#pragma once
// Pushes a loading screen's progress to its bar.
#include "engine/ui/Image.h"

struct LoadingDisplay {
  static void SetFill(engine::Image* bar, float fill) {
    if (bar) bar->SetFillAmount(fill);
  }
};
