/*
 * Runs the mixer at the end of each frame and shares one instance among its users. Leases and
 * attached sources each hold one count; the first creates the system and the last release deletes
 * it. Sources mix into one buffer that is limited and submitted, or just advance when there is no
 * output.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::Lease::Lease() : system_(&AudioSystem::Acquire()) {}
AudioSystem::Lease::~Lease() { system_->Release(); }

AudioSystem::AudioSystem(Key) { Runtime::Current().AddSystem(this); }

AudioSystem::~AudioSystem() {
  if (Runtime::HasCurrent()) Runtime::Current().RemoveSystem(this);
}

AudioSystem& AudioSystem::Acquire() {
  if (!instance_) instance_ = std::make_unique<AudioSystem>(Key{});
  ++instance_->users_;
  return *instance_;
}

void AudioSystem::Release() {
  if (--users_ > 0) return;
  instance_.reset();  // deletes this
}

AudioSystem& AudioSystem::Attach(AudioSource* s) {
  AudioSystem& sys = Acquire();
  sys.sources_.push_back(s);
  return sys;
}

void AudioSystem::Detach(AudioSource* s) {
  s->system_ = nullptr;
  std::erase(sources_, s);
  // Comes last, because it may delete this object.
  Release();
}

void AudioSystem::OnEndOfFrame() {
  const double dt = Time::unscaledDeltaTime();
  if (output_) {
    const int frames = output_->FramesWanted(dt);
    if (frames <= 0) return;
    buffer_.resize(static_cast<size_t>(frames) * kChannels);
    Mix(buffer_.data(), frames);
    output_->Submit(buffer_.data(), frames);
    return;
  }
  carry_ += dt * kSampleRate;
  const int frames = static_cast<int>(carry_);
  // The fraction is kept for the next frame: 800.5 frames twice gives 800, then 801.
  carry_ -= frames;
  if (frames > 0) Advance(frames);
}

void AudioSystem::Mix(float* out, int frames) {
  // The reused buffer still holds the previous frame's samples, so they are cleared first; when
  // paused, this silence is what gets submitted.
  std::fill(out, out + static_cast<ptrdiff_t>(frames) * kChannels, 0.0f);
  if (AudioListener::pause()) return;
  const float master = AudioListener::volume();
  for (AudioSource* s : sources_) s->MixInto(out, frames, kSampleRate, master);
  for (ptrdiff_t i = 0, n = static_cast<ptrdiff_t>(frames) * kChannels; i < n; ++i)
    out[i] = SoftLimit(out[i]);
}

void AudioSystem::Advance(int frames) {
  if (AudioListener::pause()) return;
  for (AudioSource* s : sources_) s->MixInto(nullptr, frames, kSampleRate, 0.0f);
}

float AudioSystem::SoftLimit(float x) {
  const float a = std::fabs(x);
  if (a <= kLimiterThreshold) return x;
  // NaN fails the comparison above, so it arrives here.
  if (std::isnan(x)) return 0.0f;  // one bad clip must not poison the device
  constexpr float kRoom = 1.0f - kLimiterThreshold;
  // Meets the straight part at the threshold and approaches 1 for larger input, so the output
  // stays within -1 to 1.
  const float y = kLimiterThreshold + kRoom * std::tanh((a - kLimiterThreshold) / kRoom);
  return x < 0 ? -y : y;
}

}  // namespace engine
