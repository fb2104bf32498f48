#pragma once
// The prize wheel's offer after the knife sticks: one extra throw for a video, then the
// way on. Built beside the wheel by BuildWheelEnd.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FinishLine;
class WheelEndOffer;

namespace content::course {

// `hud` is the wheel's canvas, `missDeath` the volume a missed throw falls into.
WheelEndOffer* BuildWheelOffer(engine::Transform* end, engine::Transform* hud, FinishLine* line,
                               engine::GameObject* missDeath, engine::Transform* missAt);

}  // namespace content::course
