#pragma once
// Physics layers of the course. Cut pieces fly apart on their own layer so that the knife
// never bounces off the halves of what it just sliced.
namespace content::course {

inline constexpr int kCourseLayer = 0;
inline constexpr int kKnifeLayer = 8;
inline constexpr int kPiecesLayer = 9;

// Names the layers and sets the collision matrix; idempotent.
void SetUpLayers();

}  // namespace content::course
