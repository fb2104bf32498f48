#pragma once
// The hand-made test course: every kit piece once, in the order a player meets them, and
// the level's scene objects the knife needs (score manager, haptics, checkpoint restart,
// follow camera). Generated levels will build the same way from the world's pieces.
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

namespace content {

struct CourseLayout {
  // Where the knife stands (on the start plank's top).
  engine::Vector3 knifeStart{};
  // Start of the prize slabs and the catcher's near face.
  float finishZ = 0;
  float catcherZ = 0;
  // The gap over deadly ground and the checkpoint plank.
  float gapStartZ = 0, gapEndZ = 0;
  float checkpointZ = 0;
  int targetCount = 0;
};

// The course's pieces only.
CourseLayout BuildTestCourse();

// The level's scene objects: ScoreManager answering the global cut events, CallHaptic,
// CheckPointRestart answering checkpoints and the restart request, the run-start switch,
// and the follow camera on `camera` (or a new "Main Camera" when null).
void BuildLevelObjects(engine::GameObject* knife, engine::GameObject* camera = nullptr);

// The knife and the level objects at the course start (the course itself is placed by the
// level world, content/scenes/WorldObjects.h): what the game scene calls. Returns the knife.
engine::GameObject* BuildCourseLevel();

}  // namespace content
