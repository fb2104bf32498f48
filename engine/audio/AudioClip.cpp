/*
 * Builds clips whose sample count is a whole number of frames and copies sample blocks in and out.
 * The constructor normalises channels and rate first; SetData and GetData rely on that when they
 * turn a frame offset into an index.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : channels_(channels == 2 ? 2 : 1),
      frequency_(frequency > 0 ? frequency : 48000),
      data_(std::move(samples)) {
  if (channels != 1 && channels != 2)
    Debug::LogWarning("AudioClip " + name + ": " + std::to_string(channels) + " channels, read as mono");
  if (frequency <= 0) Debug::LogWarning("AudioClip " + name + ": no sample rate, using 48000");
  // A ragged tail (half a stereo frame) is dropped so every frame is whole.
  frames_ = static_cast<int>(data_.size()) / channels_;
  // Five stereo values give 5 / 2 = 2 frames, so the data shrinks to 4.
  data_.resize(static_cast<size_t>(frames_) * channels_);
  SetName(std::move(name));
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  // Has to match the constructor's channel rule; the raw count is still passed on so that it can
  // warn.
  const int ch = channels == 2 ? 2 : 1;
  const size_t n = static_cast<size_t>(std::max(lengthSamples, 0)) * ch;
  return std::make_unique<AudioClip>(std::move(name), channels, frequency, std::vector<float>(n, 0.0f));
}

bool AudioClip::SetData(std::span<const float> values, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples > frames_) return false;
  const size_t start = static_cast<size_t>(offsetSamples) * channels_;
  // An offset equal to frames_ is allowed and copies nothing; the check above keeps the
  // subtraction from going below zero.
  const size_t n = std::min(values.size(), data_.size() - start);
  std::copy_n(values.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

bool AudioClip::GetData(std::span<float> values, int offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples > frames_) return false;
  const size_t start = static_cast<size_t>(offsetSamples) * channels_;
  const size_t n = std::min(values.size(), data_.size() - start);
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), n, values.begin());
  // Whatever the clip can't fill becomes silence, so no old values stay in the caller's buffer.
  std::fill(values.begin() + static_cast<std::ptrdiff_t>(n), values.end(), 0.0f);
  return true;
}

}  // namespace engine
