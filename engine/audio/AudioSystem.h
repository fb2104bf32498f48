#pragma once
// The software mixer. Every enabled AudioSource mixes into one interleaved stereo float
// buffer at kSampleRate (pitch by resampling, one-shots summed, master volume, then a soft
// limiter). It joins the frame as a FrameSystem: at the end of each frame it renders what
// its output wants, or, with no output (headless), advances every source by the frame's
// real time without rendering, so isPlaying and clip positions follow the clock either way.
// The system exists while anything uses it: enabled sources and Leases keep it alive.
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioSource;

class AudioSystem : public FrameSystem {
  struct Key {};

 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  // The limiter passes samples below this level unchanged.
  static constexpr float kLimiterThreshold = 0.8f;

  // Holds the system of the current runtime open; the host keeps one (with its device
  // output) for the whole run.
  class Lease {
   public:
    Lease();
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    AudioSystem* operator->() const { return system_; }
    AudioSystem& operator*() const { return *system_; }

   private:
    AudioSystem* system_;
  };

  explicit AudioSystem(Key);
  ~AudioSystem() override;

  // The live system, or null when nothing uses audio.
  static AudioSystem* Current() { return instance_.get(); }

  // Null output: silent and fast.
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  AudioOutput* output() const { return output_.get(); }

  void OnEndOfFrame() override;
  // Renders `frames` stereo frames into `out` (overwritten) and advances every source.
  void Mix(float* out, int frames);
  // Advances every source by `frames` without rendering.
  void Advance(int frames);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  // Identity below the threshold, then a tanh knee that approaches full scale and never passes it.
  static float SoftLimit(float x);

 private:
  friend class AudioSource;
  static AudioSystem& Attach(AudioSource* s);
  void Detach(AudioSource* s);
  static AudioSystem& Acquire();
  void Release();

  std::vector<AudioSource*> sources_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<float> buffer_;
  double carry_ = 0;  // fraction of a frame owed to the clock between frames
  int users_ = 0;
  static inline std::unique_ptr<AudioSystem> instance_;
};

}  // namespace engine
