#pragma once
// The level kit as builders: every piece is a scene object made of procedural meshes in
// the colours of its family (targets warm, safe wood light, deadly ground dark red, stone
// grey-blue, keys gold, slabs a cool-to-hot rainbow). Positions are world space with the
// course running along +z; a plank's top is at its `top` height.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine
class TagsHolder;

namespace content::course {

struct Palette {
  static engine::Color Wood() { return {0.87f, 0.72f, 0.5f, 1}; }
  static engine::Color CheckpointWood() { return {0.93f, 0.8f, 0.58f, 1}; }
  static engine::Color Death() { return {0.45f, 0.05f, 0.06f, 1}; }
  static engine::Color Stone() { return {0.47f, 0.55f, 0.66f, 1}; }
  static engine::Color Gold() { return {1.0f, 0.8f, 0.18f, 1}; }
  static engine::Color Belt() { return {0.36f, 0.38f, 0.42f, 1}; }
  static engine::Color Crate() { return {0.72f, 0.52f, 0.3f, 1}; }
  // Warm target colours, cycled along the course, and the lighter inside of each.
  static engine::Color Target(int i);
  static engine::Color TargetInside(int i);
  // Slab i of n: cool (low) to hot (high).
  static engine::Color Slab(int i, int n);
};

// A plank from z0 to z1 whose top is at `top`; tagged "SafeSpot".
engine::GameObject* MakePlank(const char* name, float z0, float z1, float top = 0, float width = 2.4f,
                              engine::Color color = Palette::Wood());
// A cuttable target standing on `base` (its bottom), shaped as a round fruit-like drum.
engine::GameObject* MakeTarget(const char* name, engine::Vector3 base, int colorIndex,
                               engine::Transform* parent = nullptr);
// A stack of `count` box targets under one parent tagged "VerticalityChunk".
engine::GameObject* MakeStack(const char* name, engine::Vector3 base, int count, TagsHolder* tags);
// Deadly ground from z0 to z1, its top at `top`; tagged "Ground_Death", glowing.
engine::GameObject* MakeDeathGround(const char* name, float z0, float z1, float top, float width = 2.4f);
// A solid stone block standing on `base`.
engine::GameObject* MakeStone(const char* name, engine::Vector3 base, engine::Vector3 size);
// An invisible death volume centred at `center`: the first thing to fall into it uses it
// up, and kills the knife if that is the knife (what falls past the course's ground).
engine::GameObject* MakeDeathVolume(const char* name, engine::Vector3 center, engine::Vector3 size);
// A wooden crate standing on `base` beside the course: cut pieces that hit it vanish into it
// with a knock. It sits on the pieces' layer, which the knife passes through.
engine::GameObject* MakeCrate(const char* name, engine::Vector3 base, float side = 0.9f);

// The shared tag list: "VerticalityChunk", "MiniVerticality", "NoCutSeparate".
TagsHolder* CourseTags();

}  // namespace content::course
