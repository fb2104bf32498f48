#pragma once
// The window build's sound device: SDL audio fed from the main thread with SDL_QueueAudio,
// kept a little ahead of the device so a normal frame never runs it dry.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  // Opens the default device as 48 kHz float stereo; null (with a log line) when the
  // machine has no usable device, and the game then runs silent.
  static std::unique_ptr<SdlAudioOutput> Open();

  // The same, on a worker thread: a sound server or a missing card can take a tenth of a
  // second to answer, which would hold the first frame. Start it once SDL's video is up
  // (SDL's subsystem start is not thread-safe) and poll it from the main thread.
  class Opening {
   public:
    Opening();
    // A device opened and never taken is closed.
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    // True once the device has answered, until it is taken.
    bool Ready() const;
    // Once ready: the device, or null with the reason logged (here, on the main thread).
    std::unique_ptr<SdlAudioOutput> Take();

   private:
    struct Result {
      uint32_t device = 0;
      std::string error;
    };
    std::future<Result> pending_;
  };
  ~SdlAudioOutput() override;

  int FramesWanted(double frameSeconds) override;
  void Submit(const float* interleavedStereo, int frames) override;

  explicit SdlAudioOutput(uint32_t device) : device_(device) {}

 private:
  uint32_t device_;
};

}  // namespace engine
