#pragma once
// The prize-wheel ending of a course: where its switch is on at the start of a run it takes
// the place of the prize slabs from `z0`. The knife is caught in front of a turning wheel
// of multipliers, the camera moves to the end view, and a tap throws the knife into the
// wheel; the segment it sticks in multiplies the level's coins.
namespace content::course {

void BuildWheelEnd(float z0);

}  // namespace content::course
