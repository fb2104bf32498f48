#pragma once
// A 0..1 -> 0..1 curve as authored keys, linearly interpolated and held flat past the ends.
#include <utility>
#include <vector>

struct LoadingCurve {
  std::vector<std::pair<float, float>> keys{{0.f, 0.f}, {1.f, 1.f}};

  float Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
      const auto& [t1, v1] = keys[i];
      if (t <= t1) {
        const auto& [t0, v0] = keys[i - 1];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
      }
    }
    return keys.back().second;
  }
};
