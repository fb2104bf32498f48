/*
 * Builds shapes by appending to parallel vertex, normal, UV and colour arrays, then adding indices
 * counted from the number of vertices already there. Flat shapes go through Quad and Tri; round
 * ones lay out rows of vertices and join neighbours. Quad and Tri leave the version alone: the
 * shape builders and Append call Touch once when done, and a caller adding raw faces has to do the
 * same.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine::MeshBuilder {

void Quad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n, Color col) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (Vector3 v : {a, b, c, d}) {
    m.vertices.push_back(v);
    m.normals.push_back(n);
    m.colors.push_back(col);
  }
  m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The corners run clockwise seen from the side `n` points to, so a-c-b and a-d-c come out
  // counter-clockwise. `n` is stored as given, not checked against the corners.
  m.submeshes[0].insert(m.submeshes[0].end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

void Tri(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Color col) {
  // c comes before b to match the emitted order a-c-b, so the normal points out of the front face.
  const Vector3 n = Vector3::Cross(c - a, b - a).normalized();
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (Vector3 v : {a, b, c}) {
    m.vertices.push_back(v);
    m.normals.push_back(n);
    m.colors.push_back(col);
  }
  m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {0.5f, 1}});
  m.submeshes[0].insert(m.submeshes[0].end(), {base, base + 2, base + 1});
}

// Corners are listed clockwise seen from outside; the triangles are emitted the other way
// round, so every face is counter-clockwise about its outward normal (cross(b-a, c-a)
// points out), as the slicer and colliders expect.
void BoxInto(Mesh& m, Vector3 mn, Vector3 mx, Color c) {
  const float x0 = mn.x, y0 = mn.y, z0 = mn.z, x1 = mx.x, y1 = mx.y, z1 = mx.z;
  Quad(m, {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}, {0, 0, 1}, c);   // +z
  Quad(m, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {x0, y0, z0}, {0, 0, -1}, c);  // -z
  Quad(m, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {x1, y0, z0}, {1, 0, 0}, c);   // +x
  Quad(m, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {-1, 0, 0}, c);  // -x
  Quad(m, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0}, c);   // +y
  Quad(m, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x0, y0, z0}, {0, -1, 0}, c);  // -y
}

Mesh Box(Vector3 size, Color color) {
  Mesh m;
  // The box gets 24 vertices, not 8, because each corner needs a different normal for each of its
  // three faces.
  BoxInto(m, size * -0.5f, size * 0.5f, color);
  m.Touch();
  return m;
}

Mesh Cylinder(float radius, float height, int segments, Color color) {
  Mesh m;
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  auto& idx = m.submeshes[0];
  auto add = [&](Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    m.colors.push_back(color);
    return static_cast<uint32_t>(m.vertices.size() - 1);
  };
  // One column more than there are segments: the last repeats the first position with u = 1, so
  // the texture does not run backwards across the seam. 24 segments give 25 columns and 50 side
  // vertices.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * Mathf::PI * i / segments, s = std::sin(a), c = std::cos(a);
    add({c * radius, -h, s * radius}, {c, 0, s}, {float(i) / segments, 0});
    add({c * radius, h, s * radius}, {c, 0, s}, {float(i) / segments, 1});
  }
  for (int i = 0; i < segments; ++i) {
    // Column i has its bottom vertex at 2i and its top one at 2i + 1, so c and d belong to the
    // next column.
    const uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
    idx.insert(idx.end(), {a, b, d, a, d, c});
  }
  // The caps need rim vertices of their own, since their normals point along y. The two fans run
  // in opposite directions so that both face outward.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? h : -h;
    const Vector3 n{0, cap ? 1.f : -1.f, 0};
    const uint32_t centre = add({0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * Mathf::PI * i / segments, s = std::sin(a), c = std::cos(a);
      add({c * radius, y, s * radius}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
    }
    for (int i = 0; i < segments; ++i) {
      if (cap)
        idx.insert(idx.end(), {centre, first + i + 1, first + i});
      else
        idx.insert(idx.end(), {centre, first + i, first + i + 1});
    }
  }
  m.Touch();
  return m;
}

namespace {
// Latitude rings from the south pole; `stretch` moves the upper hemisphere up (capsules).
Mesh Rings(float radius, int rings, int segments, Color color, float stretch) {
  Mesh m;
  rings = std::max(2, rings);
  segments = std::max(3, segments);
  for (int r = 0; r <= rings; ++r) {
    const float v = float(r) / rings, phi = Mathf::PI * (v - 0.5f);
    const float y = std::sin(phi), ring = std::cos(phi);
    // Rows below the middle move down by half of `stretch` and rows above move up by half. A row
    // at exactly v = 0.5, which only an even ring count has, stays in place.
    const float offset = stretch * (v < 0.5f ? -0.5f : (v > 0.5f ? 0.5f : 0.f));
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * Mathf::PI * s / segments;
      const Vector3 n{std::cos(a) * ring, y, std::sin(a) * ring};
      m.vertices.push_back(n * radius + Vector3{0, offset, 0});
      m.normals.push_back(n);
      m.uvs.push_back({float(s) / segments, v});
      m.colors.push_back(color);
    }
  }
  auto& idx = m.submeshes[0];
  const uint32_t row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
      // Next to a pole one edge of the quad shrinks to a point, so one of its two triangles has
      // practically no area.
      idx.insert(idx.end(), {a, d, b, a, c, d});
    }
  m.Touch();
  return m;
}
}  // namespace

Mesh Sphere(float radius, int rings, int segments, Color color) {
  return Rings(radius, rings, segments, color, 0);
}

Mesh Capsule(float radius, float height, int segments, Color color) {
  // An odd ring count would put the equator between rows; force an even one so the
  // cylinder part is a single stretched band.
  const int rings = (segments / 2) * 2 + 2;
  // Radius 0.5 and height 2 give a stretch of 1 and poles at y = -1 and 1. A height below the
  // diameter gives a plain sphere.
  return Rings(radius, rings, segments, color, std::max(0.f, height - 2 * radius));
}

Mesh Wedge(Vector3 size, Color c) {
  Mesh m;
  const float x0 = -size.x / 2, x1 = size.x / 2, y0 = -size.y / 2, y1 = size.y / 2, z0 = -size.z / 2,
              z1 = size.z / 2;
  Quad(m, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {x0, y0, z0}, {0, 0, -1}, c);  // back face
  Quad(m, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x0, y0, z0}, {0, -1, 0}, c);  // bottom
  // Perpendicular to the ramp, which drops size.y over size.z: height 3 and depth 4 give (0, 0.8,
  // 0.6).
  const Vector3 slope = Vector3{0, size.z, size.y}.normalized();
  Quad(m, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z1}, {x0, y0, z1}, slope, c);
  Tri(m, {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z0}, c);
  Tri(m, {x0, y0, z0}, {x0, y1, z0}, {x0, y0, z1}, c);
  m.Touch();
  return m;
}

void Append(Mesh& into, const Mesh& part, Vector3 offset, size_t submesh) {
  if (into.submeshes.size() <= submesh) into.submeshes.resize(submesh + 1);
  const auto base = static_cast<uint32_t>(into.vertices.size());
  for (Vector3 v : part.vertices) into.vertices.push_back(v + offset);
  into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
  into.uvs.insert(into.uvs.end(), part.uvs.begin(), part.uvs.end());
  if (!part.colors.empty() || !into.colors.empty()) {
    // Colours must be absent or one per vertex, so the side lacking them is filled with white: 8
    // plain vertices joined by 4 coloured ones get 8 whites, then the 4 colours.
    into.colors.resize(base, Color::white());
    if (part.colors.empty())
      into.colors.resize(into.vertices.size(), Color::white());
    else
      into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
  }
  for (uint32_t i : part.submeshes[0]) into.submeshes[submesh].push_back(base + i);
  into.Touch();
}

}  // namespace engine::MeshBuilder
