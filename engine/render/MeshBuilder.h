#pragma once
// Procedural meshes: boxes, cylinders, spheres, capsules and wedges. All are centred on the origin unless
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

// Raw faces for building new shapes: a quad a-b-c-d with one normal, a triangle with its
// face normal; both go into submesh 0, front face toward the normal.
void Quad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n, Color col);
void Tri(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Color col);

// Appends `part` (its first submesh) into submesh `submesh` of `into`, offset by `offset`.
void Append(Mesh& into, const Mesh& part, Vector3 offset = {}, size_t submesh = 0);

}  // namespace engine::MeshBuilder
