#include "content/course/KnifeModel.h"

#include "engine/render/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Vector3;
using namespace engine::MeshBuilder;

Mesh KnifeModel(const KnifeShape& k) {
  Mesh knife;
  knife.submeshes.resize(3);
  // Blade: a flat body tapering to a point, with a bevelled edge on +x.
  Mesh blade;
  const float t = k.bladeThickness / 2, w = k.bladeWidth, L = k.bladeLength, g = k.guardLength / 2;
  const Color bc = k.bladeColor;
  const Vector3 spineB{-w * 0.35f, g, 0}, edgeB{w * 0.65f, g, 0}, spineT{-w * 0.35f, g + L * 0.8f, 0},
      tip{-w * 0.2f, g + L, 0};
  const Vector3 f{0, 0, t}, b{0, 0, -t};
  // Front and back faces (edge tapers to zero thickness).
  Tri(blade, spineB + b, edgeB, spineT + b, bc);
  Tri(blade, spineT + b, edgeB, tip, bc);
  Tri(blade, spineB + f, spineT + f, edgeB, bc);
  Tri(blade, spineT + f, tip, edgeB, bc);
  // Spine strip.
  Quad(blade, spineB + f, spineB + b, spineT + b, spineT + f, {-1, 0, 0}, bc);
  Tri(blade, spineT + f, spineT + b, tip, bc);
  Append(knife, blade, {}, 0);
  Append(knife, Box({k.guardWidth, k.guardLength, k.guardThickness}, k.guardColor), {-w * 0.1f, 0, 0}, 1);
  Mesh handle = Cylinder(k.handleRadius, k.handleLength, 12, k.handleColor);
  Append(knife, handle, {-w * 0.1f, -g - k.handleLength / 2, 0}, 2);
  Append(knife, Sphere(k.handleRadius * 1.3f, 6, 12, k.guardColor), {-w * 0.1f, -g - k.handleLength, 0}, 1);
  knife.Touch();
  return knife;
}

}  // namespace content
