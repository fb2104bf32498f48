/*
 * Resamples one clip into a stereo mix, reading between clip frames by linear interpolation.
 * Render adds to what `out` already holds, so several voices can share one buffer that the caller
 * has cleared. Skip moves the same position without sound, and both report through Wrap whether
 * the voice goes on.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace engine {

namespace {

// Wraps a looping position back into the clip; false when a one-shot position is past it.
inline bool Wrap(double& pos, double n, bool loop) {
  if (pos < n) return true;
  if (!loop) return false;
  // fmod copes with a step that passes several clip lengths: position 250 in a 100-frame clip
  // becomes 50.
  pos = std::fmod(pos, n);
  return true;
}

}  // namespace

bool AudioVoice::Render(float* out, int frames, double step, float gainLeft, float gainRight) {
  const AudioClip* c = clip.get();
  if (!c || c->samples() == 0) return false;
  const float* d = c->data().data();
  const int n = c->samples();
  const double nd = n;
  double pos = position;
  if (c->channels() == 1) {
    for (int k = 0; k < frames; ++k) {
      // Stores the position before reporting the end; the rest of `out` stays as it was.
      if (!Wrap(pos, nd, loop)) return position = pos, false;
      const int i = static_cast<int>(pos);
      const float f = static_cast<float>(pos - i);
      const float a = d[i];
      // Past the last frame a loop blends towards its first frame and a one-shot towards silence.
      const float b = i + 1 < n ? d[i + 1] : (loop ? d[0] : 0.0f);
      const float s = a + (b - a) * f;
      out[2 * k] += s * gainLeft;
      out[2 * k + 1] += s * gainRight;
      pos += step;
    }
  } else {
    for (int k = 0; k < frames; ++k) {
      if (!Wrap(pos, nd, loop)) return position = pos, false;
      const int i = static_cast<int>(pos);
      const float f = static_cast<float>(pos - i);
      const int j = i + 1 < n ? i + 1 : 0;
      const bool tail = i + 1 >= n && !loop;
      const float al = d[2 * i], ar = d[2 * i + 1];
      const float bl = tail ? 0.0f : d[2 * j], br = tail ? 0.0f : d[2 * j + 1];
      out[2 * k] += (al + (bl - al) * f) * gainLeft;
      out[2 * k + 1] += (ar + (br - ar) * f) * gainRight;
      pos += step;
    }
  }
  position = pos;
  return Wrap(position, nd, loop);
}

bool AudioVoice::Skip(int frames, double step) {
  const AudioClip* c = clip.get();
  if (!c || c->samples() == 0) return false;
  position += step * frames;
  return Wrap(position, c->samples(), loop);
}

}  // namespace engine
