#pragma once
// Plane cut of a closed mesh into two closed meshes. Each piece keeps the original
// submeshes (side faces keep their normals, UVs and colours, interpolated along the cut)
// and gains one last submesh: the cap, a flat face over each cut outline whose normal
// faces out of that piece, with UVs projected on the plane. Outlines may be concave; holes
// inside an outline are not cut out.
#include <optional>

#include "engine/core/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {

struct SlicedMesh {
  Mesh upper;  // on the side the normal points to
  Mesh lower;
};

// Plane in the mesh's own space. Nothing when the plane misses the mesh or only grazes it.
std::optional<SlicedMesh> SliceMesh(const Mesh& mesh, Vector3 planePoint, Vector3 planeNormal);

}  // namespace engine
