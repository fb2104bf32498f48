#pragma once
// The knife's editor values in one place. docs/tuning.md explains each figure and how it
// was measured (tests/game/knife/tuning_test.cpp taps a knife at a rhythm and reports the
// hops and landing angles).
namespace content::course {

struct KnifeTuning {
  // World gravity; stronger than Earth's so a hop is snappy (about one second long).
  float gravity = -20.0f;
  // Kick: (0, 1, 0.5) x jumpForce, so up ~2.4 units and forward ~4.8 per hop at rest.
  float jumpForce = 9.8f;
  float velocityClamp = 14.0f;
  // Spin, degrees per second: the free spin after a kick and outside the slow-down half
  // turn, the slow-down range's two ends, and the fixed rate through a stack.
  float maxRotationSpeed = 620.0f;
  float maxQuaternionRotSpeed = 560.0f;
  float minQuaternionRotspeed = 70.0f;
  float onCutQuaternionRotSpeed = 120.0f;
  float maxTaprotationAngletoAdd = 180.0f;
  // Landing direction: world down tilted by this about x (negative leans the tip forward).
  float slowDownAngle = -12.0f;
  float rotationLerpSpeed = 30.0f;
  // Handle hits: back and up at this speed and angle.
  float knockBackSpeed = 5.0f;
  float knockBackAngle = 55.0f;
  float explosionForce = 4.0f;
  // Cut pieces fall out of sight in about two seconds; they go after four.
  float pieceLifetime = 4;
  float mass = 1.0f;
};

}  // namespace content::course
