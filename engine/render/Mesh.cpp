/*
 * Computes what follows from a mesh's raw data: its bounds, cached against the version, its
 * triangle count and its smooth normals.
 */
#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::bounds() const {
  if (boundsVersion_ == version) return cachedBounds_;
  // Recorded before the empty check, so the default box of an empty mesh is cached too.
  boundsVersion_ = version;
  Bounds& b = cachedBounds_;
  b = Bounds();
  if (vertices.empty()) return b;
  Vector3 mn = vertices[0], mx = vertices[0];
  for (const Vector3& v : vertices) {
    mn = Vector3::Min(mn, v);
    mx = Vector3::Max(mx, v);
  }
  b.SetMinMax(mn, mx);
  return b;
}

size_t Mesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : submeshes) n += s.size() / 3;
  return n;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  for (const auto& s : submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vector3 a = vertices[s[i]], b = vertices[s[i + 1]], c = vertices[s[i + 2]];
      // Not normalized: its length is twice the triangle's area, so larger faces weigh more in a
      // shared vertex's normal.
      const Vector3 n = Vector3::Cross(b - a, c - a);
      normals[s[i]] += n;
      normals[s[i + 1]] += n;
      normals[s[i + 2]] += n;
    }
  for (auto& n : normals) n = n.normalized();
  Touch();
}

}  // namespace engine
