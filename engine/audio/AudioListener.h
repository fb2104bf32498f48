#pragma once
// The ears of the scene. Nothing here is spatial: the listener carries the master volume
// and the global pause, which are class-wide and act whether or not a listener exists.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // Master volume in [0, 1], applied to every source before the limiter.
  static float volume() { return volume_; }
  static void SetVolume(float v) { volume_ = v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
  // While paused the mixer is silent and no source advances.
  static bool pause() { return pause_; }
  static void SetPause(bool on) { pause_ = on; }

 private:
  static inline float volume_ = 1.0f;
  static inline bool pause_ = false;
};

}  // namespace engine
