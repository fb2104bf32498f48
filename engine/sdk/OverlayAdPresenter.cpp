/*
 * Keeps requested ads in a queue whose front is the one on screen, drawn with its elapsed real
 * time as a progress bar. The first Present on an empty queue registers the presenter and captures
 * input; captured taps and the back key, or OnInput for an interstitial shown in full, lead to
 * Finish. Finish reports the result and either starts the next ad's clock or gives input back, so
 * registration and capture last exactly as long as the queue is non-empty.
 */
#include "engine/sdk/OverlayAdPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine::sdk {

namespace {

void Box(UIDrawList& out, float x0, float y0, float x1, float y1, Color c) {
  out.AddQuad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, c);
}

// A bar from a to b, `w` thick (the close box's cross).
void Bar(UIDrawList& out, Vector2 a, Vector2 b, float w, Color c) {
  // n is perpendicular to the bar and half its thickness long: from (0,0) to (10,0) with w 2 it is
  // (0,1), so the quad spans y -1 to 1. The floor on len avoids dividing by zero when a equals b.
  Vector2 d = b - a;
  const float len = std::max(1e-3f, std::sqrt(d.x * d.x + d.y * d.y));
  const Vector2 n{-d.y / len * w * 0.5f, d.x / len * w * 0.5f};
  out.AddQuad(a + n, b + n, b - n, a - n, {0, 0}, {1, 0}, {1, 1}, {0, 1}, c);
}

}  // namespace

OverlayAdPresenter::OverlayAdPresenter() = default;

OverlayAdPresenter::~OverlayAdPresenter() {
  // The capture handler holds this, so it must not outlive the presenter.
  if (!queue_.empty()) Input::Instance().ClearCapture();
}

void OverlayAdPresenter::Present(const std::string& placement, AdKind kind, std::function<void(bool)> done) {
  queue_.push_back({placement, kind, std::move(done)});
  // A size of one means nothing was showing; later ads only wait, and Finish starts their clocks.
  if (queue_.size() == 1) {
    queue_.front().startedAt = Time::realtimeSinceStartupAsDouble();
    Register();
    Input::Instance().SetCapture([this](const Input::CaptureEvent& e) { OnCaptured(e); });
  }
}

float OverlayAdPresenter::Length(const Ad& ad) const {
  return ad.kind == AdKind::RewardedVideo ? rewardedSeconds : interstitialSeconds;
}

float OverlayAdPresenter::Progress() const {
  if (queue_.empty()) return 0;
  const Ad& ad = queue_.front();
  const double elapsed = Time::realtimeSinceStartupAsDouble() - ad.startedAt;
  const float length = Length(ad);
  // A length of zero or less counts as fully watched at once and is never divided by.
  return length <= 0 ? 1.0f : static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0));
}

void OverlayAdPresenter::CloseBox(int screenWidth, int screenHeight, float& x, float& y, float& size) {
  // On a 1080 by 1920 screen the size is 108 and the corner (939.6, 1779.6), leaving 32.4 pixels
  // to the top and right edges.
  size = static_cast<float>(std::min(screenWidth, screenHeight)) * 0.1f;
  x = static_cast<float>(screenWidth) - size * 1.3f;
  y = static_cast<float>(screenHeight) - size * 1.3f;
}

void OverlayAdPresenter::OnCaptured(const Input::CaptureEvent& e) {
  if (queue_.empty()) return;
  const bool full = Progress() >= 1.0f;
  if (e.kind == Input::CaptureEvent::Back) return Finish(full);
  if (e.kind != Input::CaptureEvent::Down) return;
  float x, y, size;
  CloseBox(Screen::width(), Screen::height(), x, y, size);
  const bool onClose = e.pixels.x >= x && e.pixels.x <= x + size && e.pixels.y >= y && e.pixels.y <= y + size;
  if (full)
    Finish(true);
  else if (onClose)
    Finish(false);
}

void OverlayAdPresenter::Finish(bool watched) {
  // The ad leaves the queue and the state is settled before its callback runs, so a callback that
  // calls Present finds a consistent queue.
  Ad ad = std::move(queue_.front());
  queue_.pop_front();
  if (queue_.empty()) {
    Unregister();
    Input::Instance().ClearCapture();
  } else {
    queue_.front().startedAt = Time::realtimeSinceStartupAsDouble();
  }
  if (ad.done) ad.done(watched);
}

void OverlayAdPresenter::OnInput() {
  // Interstitials end by themselves once shown in full; rewarded videos wait for the tap.
  if (!queue_.empty() && queue_.front().kind == AdKind::Interstitial && Progress() >= 1.0f) Finish(true);
}

void OverlayAdPresenter::BuildOverlay(UIDrawList& out, int w, int h) {
  if (queue_.empty()) return;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  out.Begin(nullptr, UIClip{});
  Box(out, 0, 0, fw, fh, Color(0.05f, 0.05f, 0.08f, 0.96f));
  // The "video": a panel whose tint cycles slowly, so a watcher sees it play.
  const float t = static_cast<float>(Time::realtimeSinceStartupAsDouble());
  const float pulse = 0.5f + 0.5f * std::sin(t * 2.0f);
  const bool rewarded = queue_.front().kind == AdKind::RewardedVideo;
  const Color tint =
      rewarded ? Color(0.9f, 0.55f + 0.2f * pulse, 0.1f, 1) : Color(0.2f, 0.4f + 0.2f * pulse, 0.9f, 1);
  Box(out, fw * 0.1f, fh * 0.35f, fw * 0.9f, fh * 0.65f, tint);
  // Progress bar.
  const float p = Progress();
  Box(out, fw * 0.1f, fh * 0.3f, fw * 0.9f, fh * 0.3f + 16, Color(0.25f, 0.25f, 0.3f, 1));
  Box(out, fw * 0.1f, fh * 0.3f, fw * (0.1f + 0.8f * p), fh * 0.3f + 16, Color(1, 1, 1, 1));
  // Close box: grey while the ad runs, green once it may be closed as watched.
  float x, y, size;
  // Same geometry as the hit test in OnCaptured; the drawn box and the tappable one must stay
  // equal.
  CloseBox(w, h, x, y, size);
  Box(out, x, y, x + size, y + size, p >= 1 ? Color(0.2f, 0.8f, 0.3f, 1) : Color(0.4f, 0.4f, 0.45f, 1));
  const float m = size * 0.25f;
  Bar(out, {x + m, y + m}, {x + size - m, y + size - m}, size * 0.12f, Color(1, 1, 1, 1));
  Bar(out, {x + m, y + size - m}, {x + size - m, y + m}, size * 0.12f, Color(1, 1, 1, 1));
  out.Close();
}

}  // namespace engine::sdk
