#pragma once
// The window build's sound device: SDL audio fed from the main thread with SDL_QueueAudio,
// kept a little ahead of the device so a normal frame never runs it dry.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  // Opens the default device as 48 kHz float stereo; null (with a log line) when the
  // machine has no usable device, and the game then runs silent.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;

  int FramesWanted(double frameSeconds) override;
  void Submit(const float* interleavedStereo, int frames) override;

  explicit SdlAudioOutput(uint32_t device) : device_(device) {}

 private:
  uint32_t device_;
};

}  // namespace engine
