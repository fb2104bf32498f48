#pragma once
#include <string>

class NativeAdManger;

// Plays one floating tip: a clone of the manager's template that rises and fades away.
struct AdTip {
  static void Play(NativeAdManger& manager, const std::string& text);
};
