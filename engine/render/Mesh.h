#pragma once
// Indexed triangle mesh with per-vertex normals, UVs and colours, split into submeshes
// (one material each). Shared by the renderer, the slicer and mesh colliders.
#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;  // empty, or one per vertex
  // Triangle indices per submesh, counter-clockwise seen from outside.
  std::vector<std::vector<uint32_t>> submeshes{{}};
  // Bumped on every change so GPU copies know to re-upload.
  uint64_t version = 0;

  // Cached until the next Touch(): every change must bump the version.
  Bounds bounds() const;
  size_t triangleCount() const;
  void RecalculateNormals();
  void Touch() { ++version; }

 private:
  mutable Bounds cachedBounds_;
  mutable uint64_t boundsVersion_ = UINT64_MAX;
};

}  // namespace engine
