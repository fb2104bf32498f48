#pragma once
// A small animator: named states, each a length and functions of time for scale,
// position and alpha, with timed events. Position is the anchored position on UI objects
// and the local position otherwise; alpha goes to a CanvasGroup when there is one, else
// to the object's graphic. Disabling the component freezes it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vector.h"

namespace engine {

struct AnimationState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  // Functions of the time since the state began, in seconds; empty ones leave it alone.
  std::function<Vector3(float)> scale, position;
  std::function<float(float)> alpha;
  // Called once each time the state's time passes `time` (every loop).
  std::vector<std::pair<float, std::function<void()>>> events;
};

class Animator : public Component {
 public:
  void AddState(AnimationState s);
  bool HasState(const std::string& name) const { return states_.count(name) != 0; }
  // The state of that name, or null.
  const AnimationState* state(const std::string& name) const {
    const auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
  }
  // Plays a state from a normalised time (0: its start, 1: its end). Unknown names log a
  // warning and change nothing.
  void Play(const std::string& name, float normalizedTime = 0);
  void Stop() { playing_ = false; }
  // The state played when the component is enabled, if set.
  std::string defaultState;
  float speed = 1;
  bool useUnscaledTime = false;

  const std::string& currentState() const { return current_; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  float normalizedTime() const;
  // Raised when a non-looping state reaches its end (with its name).
  Delegate<void(const std::string&)> onStateEnd;

  void OnEnable() override;
  void Update();
  // Advances by dt seconds of the state's time.
  void Advance(float dt);

 private:
  void ApplyPose();
  std::map<std::string, AnimationState> states_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
