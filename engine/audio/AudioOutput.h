#pragma once
// Where the mixer's sound goes: a device that takes interleaved stereo float frames at the
// mixer's rate. The mixer runs on the main thread once per frame and asks how much to
// render; without an output it only advances the sources on the frame clock.
namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Frames to render now to keep the device fed through the next frame; `frameSeconds` is
  // the real duration of the frame that just ran.
  virtual int FramesWanted(double frameSeconds) = 0;
  virtual void Submit(const float* interleavedStereo, int frames) = 0;
};

}  // namespace engine
