#pragma once
// Shows a simulated full-screen ad to the player (the window's overlay). The simulator
// hands it every interstitial and rewarded video whose result is not forced by the
// configuration or the runner.
#include <functional>
#include <string>

namespace engine::sdk {

enum class AdKind { Interstitial, RewardedVideo };

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // Calls `done` with true when the player watched to the end, false when they closed it
  // early. Extra calls of `done` are ignored by the simulator.
  virtual void Present(const std::string& placement, AdKind kind, std::function<void(bool watched)> done) = 0;
};

}  // namespace engine::sdk
