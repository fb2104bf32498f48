#pragma once
// Decides, frame by frame, whether the knife should be tapped now. It reads only what a
// player sees: whether the knife is stuck or resting, its height, velocity and pitch, and
// what lies under its predicted landing (ray casts down onto the course). It knows the
// kick's shape (the mover's jump force) so it can compare "land where I am going" with
// "land where a tap now would send me".
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}
class KnifeMover;

namespace app::autoplay {

// What lies where a flight comes down.
enum class Ground { Safe, Finish, Deadly, Solid, Nothing };

struct Forecast {
  Ground ground = Ground::Nothing;
  engine::Vector3 point{};
  float seconds = 0;
  // The flight clips something solid (not a safe surface) on the way.
  bool blocked = false;
  // It comes down on safe ground too near a drop to stay there.
  bool edge = false;
};

class KnifePilot {
 public:
  explicit KnifePilot(uint32_t seed) : rng_(seed) {}

  // True when the knife should be tapped this frame. `dt` is the frame's game time.
  bool Decide(engine::GameObject& knife, float dt);
  void Reset();

  // Surveys the course under the knife's plane once (a level's pieces do not move far).
  void Survey(float fromZ, float toZ);
  // Ballistic flight from `p` with velocity `v` under the world's gravity, over the survey.
  Forecast Predict(engine::Vector3 p, engine::Vector3 v, float maxSeconds = 3.0f) const;
  static Ground GroundAt(float z, float fromY, float& top);

 private:
  bool Tap();
  static bool Good(const Forecast& f) {
    return !f.blocked && !f.edge && (f.ground == Ground::Safe || f.ground == Ground::Finish);
  }

  struct Sample {
    Ground ground = Ground::Nothing;
    float top = -100;
  };
  const Sample& At(float z) const;

  std::vector<Sample> survey_;
  float surveyZ0_ = 0;
  static constexpr float kSurveyStep = 0.2f;
  engine::Rng rng_;
  float sinceTap_ = 10;
  float stuckFor_ = 0;
  float restingFor_ = 0;
  float stuckWait_ = 0.3f;
};

}  // namespace app::autoplay
