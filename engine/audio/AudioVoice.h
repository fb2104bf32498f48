#pragma once
// One playing clip: a read position that moves by `step` clip frames per output frame.
// Rendering resamples by linear interpolation and adds into an interleaved stereo buffer.
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

struct AudioVoice {
  Ref<AudioClip> clip;
  double position = 0;  // in clip frames
  float volumeScale = 1;
  bool loop = false;

  // Adds `frames` frames into `out` with the given channel gains and advances. False
  // once the voice has ended (a non-looping clip ran out, or its clip is gone).
  bool Render(float* out, int frames, double step, float gainLeft, float gainRight);
  // Advances as Render would, without producing sound.
  bool Skip(int frames, double step);
};

}  // namespace engine
