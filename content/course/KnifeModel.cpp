/*
 * Generates the knife mesh from a shape description. A style is first reduced to a side outline of
 * paired spine and edge points, which is then skinned into a blade whose spine is thick and whose
 * cutting edge has no thickness. Guard, handle and pommel are added as simple solids around it,
 * with the guard centred on the origin.
 */
#include "content/course/KnifeModel.h"

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Vector3;
using namespace engine::MeshBuilder;

namespace {

// Points with the same index form one cross-section of the blade, and the skinning joins each
// section to the next. The two lists must therefore grow together.
struct Outline {
  std::vector<Vector3> spine, edge;  // base to tip, same count; the last edge point is the tip
};

// The blade's side view: the spine keeps the blade's thickness, the edge tapers to zero.
Outline BladeOutline(const KnifeShape& k) {
  const float w = k.bladeWidth, L = k.bladeLength, g = k.guardLength / 2;
  Outline o;
  auto add = [&o](Vector3 s, Vector3 e) {
    o.spine.push_back(s);
    o.edge.push_back(e);
  };
  // Each style needs at least two sections, as the closing triangle in KnifeModel reads the last
  // one. Spine x is mostly negative and edge x positive; y starts at the guard's top and ends at g
  // + L.
  switch (k.style) {
    case BladeStyle::Classic:
      add({-w * 0.35f, g, 0}, {w * 0.65f, g, 0});
      add({-w * 0.35f, g + L * 0.8f, 0}, {-w * 0.2f, g + L, 0});
      break;
    case BladeStyle::Dagger:
      add({-w * 0.5f, g, 0}, {w * 0.5f, g, 0});
      add({-w * 0.42f, g + L * 0.7f, 0}, {w * 0.42f, g + L * 0.7f, 0});
      add({-w * 0.05f, g + L * 0.98f, 0}, {0, g + L, 0});
      break;
    case BladeStyle::Cleaver:
      add({-w * 0.3f, g, 0}, {w * 1.0f, g, 0});
      add({-w * 0.3f, g + L * 0.97f, 0}, {w * 1.0f, g + L, 0});
      break;
    case BladeStyle::Tanto:
      add({-w * 0.35f, g, 0}, {w * 0.65f, g, 0});
      add({-w * 0.35f, g + L * 0.72f, 0}, {w * 0.65f, g + L * 0.72f, 0});
      add({-w * 0.35f, g + L * 0.97f, 0}, {-w * 0.3f, g + L, 0});
      break;
    case BladeStyle::Curved:
      for (int i = 0; i <= 4; ++i) {
        // The bend grows with the square of t, so the base stays straight: halfway up it is 0.15
        // of the width, at the tip 0.6.
        const float t = i / 4.0f, bend = w * 0.6f * t * t;
        if (i < 4)
          add({-w * 0.35f + bend, g + L * 0.88f * t, 0},
              {w * 0.7f + bend - w * 0.2f * t, g + L * 0.84f * t, 0});
        else
          add({-w * 0.3f + bend, g + L * 0.9f, 0}, {w * 0.15f + bend, g + L, 0});
      }
      break;
    case BladeStyle::Serrated:
      for (int i = 0; i <= 7; ++i) {
        const float t = i / 7.0f;
        // Odd sections pull the edge in from 0.65 to 0.5 of the width, which makes the teeth. The
        // last step closes them into the tip.
        if (i < 7)
          add({-w * 0.35f, g + L * 0.8f * t, 0}, {w * (i % 2 ? 0.5f : 0.65f), g + L * 0.8f * t, 0});
        else
          add({-w * 0.35f, g + L * 0.8f, 0}, {-w * 0.2f, g + L, 0});
      }
      break;
  }
  return o;
}

}  // namespace

Mesh KnifeModel(const KnifeShape& k) {
  Mesh knife;
  knife.submeshes.resize(3);
  Mesh blade;
  const float t = k.bladeThickness / 2, w = k.bladeWidth, g = k.guardLength / 2;
  const Color bc = k.bladeColor;
  const Outline o = BladeOutline(k);
  const Vector3 f{0, 0, t}, b{0, 0, -t};
  const size_t n = o.spine.size();
  // Back and front faces, one strip of two triangles per outline step.
  for (size_t i = 0; i + 1 < n; ++i) {
    // Only spine points are moved off the middle plane. Both faces use the same edge points, so
    // they meet in a sharp line and need no strip there.
    Tri(blade, o.spine[i] + b, o.edge[i], o.spine[i + 1] + b, bc);
    Tri(blade, o.spine[i + 1] + b, o.edge[i], o.edge[i + 1], bc);
  }
  // Same triangles as the back with the opposite winding, so that the two sides face away from
  // each other.
  for (size_t i = 0; i + 1 < n; ++i) {
    Tri(blade, o.spine[i] + f, o.spine[i + 1] + f, o.edge[i], bc);
    Tri(blade, o.spine[i + 1] + f, o.edge[i + 1], o.edge[i], bc);
  }
  // Spine strip, closed toward the tip.
  for (size_t i = 0; i + 1 < n; ++i)
    Quad(blade, o.spine[i] + f, o.spine[i] + b, o.spine[i + 1] + b, o.spine[i + 1] + f, {-1, 0, 0}, bc);
  Tri(blade, o.spine[n - 1] + f, o.spine[n - 1] + b, o.edge[n - 1], bc);
  Append(knife, blade, {}, 0);
  // The submesh number picks the material: 0 blade, 1 guard, 2 handle. DefaultKnifeModel lists its
  // materials in this order.
  Append(knife, Box({k.guardWidth, k.guardLength, k.guardThickness}, k.guardColor), {-w * 0.1f, 0, 0}, 1);
  Mesh handle = Cylinder(k.handleRadius, k.handleLength, 12, k.handleColor);
  // Half the handle's length below the guard's underside, so the two just meet: by default -0.03 -
  // 0.22 = -0.25.
  Append(knife, handle, {-w * 0.1f, -g - k.handleLength / 2, 0}, 2);
  if (k.pommelScale > 0)
    Append(knife, Sphere(k.handleRadius * k.pommelScale, 6, 12, k.guardColor),
           {-w * 0.1f, -g - k.handleLength, 0}, 1);
  knife.Touch();
  return knife;
}

}  // namespace content
