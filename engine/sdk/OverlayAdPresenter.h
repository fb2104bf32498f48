#pragma once
// The window's simulated ad: a full-screen panel with a progress bar that fills over the
// ad's length (real time) and a close box at the top right. Closing before the bar is full
// ends the ad early (not watched); once full, the box turns green and a tap on it, or
// anywhere, ends it watched. The back key closes it as the close box would. While shown it
// takes all pointer input from the game. Ads asked for while one shows wait their turn.
#include <deque>
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/sdk/AdPresenter.h"

namespace engine::sdk {

class OverlayAdPresenter final : public AdPresenter, public FrameSystem, public OverlaySource {
 public:
  OverlayAdPresenter();
  ~OverlayAdPresenter() override;
  OverlayAdPresenter(const OverlayAdPresenter&) = delete;
  OverlayAdPresenter& operator=(const OverlayAdPresenter&) = delete;

  void Present(const std::string& placement, AdKind kind, std::function<void(bool watched)> done) override;

  // Seconds an ad lasts before it counts as watched.
  float rewardedSeconds = 5.0f;
  float interstitialSeconds = 3.0f;

  bool Showing() const { return !queue_.empty(); }
  // Fraction of the current ad watched, 0..1.
  float Progress() const;
  // The close box in screen pixels (origin bottom left), for the current screen size.
  static void CloseBox(int screenWidth, int screenHeight, float& x, float& y, float& size);

  void OnInput() override;
  int overlayOrder() const override { return 1 << 30; }
  void BuildOverlay(UIDrawList& out, int screenWidth, int screenHeight) override;

 private:
  struct Ad {
    std::string placement;
    AdKind kind;
    std::function<void(bool)> done;
    double startedAt = -1;
  };
  void OnCaptured(const Input::CaptureEvent& e);
  void Finish(bool watched);
  float Length(const Ad& ad) const;

  std::deque<Ad> queue_;
};

}  // namespace engine::sdk
