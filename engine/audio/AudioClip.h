#pragma once
// PCM sound data: float samples in [-1, 1], mono or interleaved stereo, at its own sample
// rate. An asset, so content can register clips by path ("Sounds/chop"); code may also own
// one directly. Sources hold clips by Ref, so a destroyed clip simply stops sounding.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // `samples` holds frames × channels values; channels is 1 or 2 (others become mono).
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  // An empty (silent) clip of `lengthSamples` frames, to fill with SetData.
  static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Length in frames (one frame = one value per channel).
  int samples() const { return frames_; }
  // Length in seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
  const std::vector<float>& data() const { return data_; }

  // Copies interleaved values starting at frame `offsetSamples`; values past the end are
  // dropped. False when the offset is outside the clip.
  bool SetData(std::span<const float> values, int offsetSamples = 0);
  bool GetData(std::span<float> values, int offsetSamples = 0) const;

 private:
  int channels_;
  int frequency_;
  int frames_;
  std::vector<float> data_;
};

}  // namespace engine
