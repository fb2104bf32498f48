#pragma once
// Procedural meshes for the level kit and the knives. All are centred on the origin unless
// noted, with outward normals, UVs and a vertex colour, in a single submesh.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Mesh.h"

namespace engine::MeshBuilder {

Mesh Box(Vector3 size, Color color = Color::white());
// Axis along y.
Mesh Cylinder(float radius, float height, int segments = 24, Color color = Color::white());
Mesh Sphere(float radius, int rings = 12, int segments = 24, Color color = Color::white());
// Axis along y; `height` is the total length including the caps.
Mesh Capsule(float radius, float height, int segments = 16, Color color = Color::white());
// A ramp: full height at -z, zero at +z; size is the bounding box.
Mesh Wedge(Vector3 size, Color color = Color::white());

struct KnifeShape {
  float bladeLength = 0.7f, bladeWidth = 0.16f, bladeThickness = 0.03f;
  float guardLength = 0.06f, guardWidth = 0.26f, guardThickness = 0.08f;
  float handleLength = 0.44f, handleRadius = 0.045f;
  Color bladeColor{0.86f, 0.89f, 0.93f, 1}, guardColor{0.85f, 0.68f, 0.2f, 1},
      handleColor{0.45f, 0.26f, 0.14f, 1};
};
// A knife along +y (blade tip up), the guard at the origin. Submesh 0 is the blade, 1 the
// guard, 2 the handle, so each can take its own material; vertex colours match.
Mesh Knife(const KnifeShape& shape = {});

// Appends `part` (its first submesh) into submesh `submesh` of `into`, offset by `offset`.
void Append(Mesh& into, const Mesh& part, Vector3 offset = {}, size_t submesh = 0);

}  // namespace engine::MeshBuilder
