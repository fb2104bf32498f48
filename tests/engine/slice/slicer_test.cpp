/*
 * Cuts meshes and scene objects with a plane and checks the pieces by geometry, without stored
 * reference meshes. Each piece must be watertight, the volumes must add up to the whole, and the
 * new cut surface must face away from its piece. The helpers measure volume and closedness and
 * turn the winding where needed, because the sign of the volume depends on it. The last test
 * repeats the cut on a game object, where transforms and materials matter too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slice/MeshSlicer.h"
#include "engine/slice/Slicer.h"

using namespace engine;

namespace {

// Adds the signed volumes of the tetrahedra between the origin and each triangle. For a closed
// mesh the parts outside it cancel, and the sum is positive when triangles wind counter-clockwise
// seen from outside. For example, the triangle (1,0,0), (0,1,0), (0,0,1) gives 1/6.
double Volume(const Mesh& m) {
  double v = 0;
  for (const auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3)
      v += Vector3::Dot(m.vertices[s[i]], Vector3::Cross(m.vertices[s[i + 1]], m.vertices[s[i + 2]])) / 6.0;
  return v;
}

// Closed: with positions welded, every directed edge has its reverse exactly once.
bool Closed(const Mesh& m) {
  // Rounds positions to 1/10000 of a unit, so vertices duplicated for their normals or uvs count
  // as one: 0.50001 and 0.5 both become 5000.
  auto key = [&](uint32_t i) {
    const Vector3 p = m.vertices[i];
    return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
  };
  std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
  for (const auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3)
      for (int e = 0; e < 3; ++e) {
        const auto a = key(s[i + e]), b = key(s[i + (e + 1) % 3]);
        // An edge whose ends round to the same point has no direction to match and is left out.
        if (a != b) ++edges[{a, b}];
      }
  for (const auto& [e, n] : edges) {
    auto it = edges.find({e.second, e.first});
    if (it == edges.end() || it->second != n) return false;
  }
  return true;
}

// The slicer takes the documented winding (counter-clockwise from outside); turn any test
// mesh that comes wound the other way.
Mesh Outward(Mesh m) {
  if (Volume(m) < 0)
    for (auto& sub : m.submeshes)
      for (size_t i = 0; i + 2 < sub.size(); i += 3) std::swap(sub[i + 1], sub[i + 2]);
  return m;
}

struct Shape {
  const char* name;
  Mesh mesh;
};

TEST(MeshSlicer, PiecesAreClosedAddUpAndCapsFaceOutward) {
  const Shape shapes[] = {{"box", Outward(MeshBuilder::Box({1, 2, 1}))},
                          {"cylinder", Outward(MeshBuilder::Cylinder(0.5f, 1.5f))},
                          {"sphere", Outward(MeshBuilder::Sphere(0.6f))},
                          {"wedge", Outward(MeshBuilder::Wedge({1, 1, 2}))},
                          {"capsule", Outward(MeshBuilder::Capsule(0.3f, 1.4f))}};
  // Not all of these normals have unit length, so the slicer must normalise them itself; the test
  // does the same before comparing cap normals.
  const std::pair<Vector3, Vector3> planes[] = {
      {{0, 0.1f, 0}, {0, 1, 0}}, {{0.05f, 0, 0}, {1, 0.3f, 0.2f}}, {{0, 0, 0}, {0.3f, -1, 0.7f}}};
  for (const Shape& s : shapes)
    for (const auto& [point, normal] : planes) {
      SCOPED_TRACE(s.name);
      const double whole = Volume(s.mesh);
      ASSERT_TRUE(Closed(s.mesh));
      auto cut = SliceMesh(s.mesh, point, normal);
      ASSERT_TRUE(cut.has_value());
      EXPECT_TRUE(Closed(cut->upper));
      EXPECT_TRUE(Closed(cut->lower));
      EXPECT_NEAR(Volume(cut->upper) + Volume(cut->lower), whole, std::fabs(whole) * 0.01);
      EXPECT_GT(Volume(cut->upper), 0);
      EXPECT_GT(Volume(cut->lower), 0);
      const Vector3 n = normal.normalized();
      for (const Mesh* m : {&cut->upper, &cut->lower}) {
        // The cut surface is added as one more submesh after the original ones, which keep their
        // indices.
        ASSERT_EQ(m->submeshes.size(), s.mesh.submeshes.size() + 1);
        const auto& cap = m->submeshes.back();
        ASSERT_FALSE(cap.empty());
        // The upper piece lies on the side the normal points to, so its cap looks back along -n,
        // and the lower piece's cap along n.
        const Vector3 out = m == &cut->upper ? -n : n;
        for (size_t i = 0; i + 2 < cap.size(); i += 3) {
          const Vector3 a = m->vertices[cap[i]], b = m->vertices[cap[i + 1]], c = m->vertices[cap[i + 2]];
          // Zero passes, so slivers without area are allowed, and the small margin absorbs
          // rounding.
          EXPECT_GE(Vector3::Dot(Vector3::Cross(b - a, c - a), out), -1e-6f);
          EXPECT_EQ(m->normals[cap[i]], out);
          const Vector2 uv = m->uvs[cap[i]];
          EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
        }
      }
    }
}

TEST(MeshSlicer, MissedOrGrazingPlaneGivesNothing) {
  // The box reaches from -0.5 to 0.5. The plane at y = 3 misses it, the one at 0.5 only touches
  // its top, a zero normal defines no plane, and an empty mesh has nothing to cut.
  const Mesh box = MeshBuilder::Box({1, 1, 1});
  EXPECT_FALSE(SliceMesh(box, {0, 3, 0}, {0, 1, 0}).has_value());
  EXPECT_FALSE(SliceMesh(box, {0, 0.5f, 0}, {0, 1, 0}).has_value());  // along a face
  EXPECT_FALSE(SliceMesh(box, {0, 0, 0}, {0, 0, 0}).has_value());
  EXPECT_FALSE(SliceMesh(Mesh{}, {0, 0, 0}, {0, 1, 0}).has_value());
}

TEST(Slicer, ObjectCutMakesTwoEquippablePiecesInPlace) {
  Runtime rt;
  GameObject* go = GameObject::Create("Melon");
  go->transform().SetPosition({0, 1, 5});
  go->transform().SetLocalScale({2, 2, 2});
  go->AddComponent<MeshFilter>(std::make_shared<Mesh>(MeshBuilder::Sphere(0.5f)));
  auto skin = Material::Create(Color::white());
  go->AddComponent<MeshRenderer>(skin);
  auto flesh = Material::Create(Color::red());
  // World plane x = 0.4 lands at local x = 0.2 (scale 2): the pieces are not halves.
  auto pieces = Slicer::Slice(*go, {0.4f, 1, 5}, {1, 0, 0}, flesh);
  ASSERT_EQ(pieces.size(), 2u);
  // The pieces take over the source's position and scale, so their vertices stay in its local
  // space.
  for (GameObject* p : pieces) {
    EXPECT_EQ(p->transform().position(), go->transform().position());
    EXPECT_EQ(p->transform().localScale(), go->transform().localScale());
    const auto* r = p->GetComponent<MeshRenderer>();
    // The source has one material; the added cap submesh needs a second, in the matching slot 1.
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_EQ(r->sharedMaterials()[1], flesh);
  }
  const Mesh& upper = *pieces[0]->GetComponent<MeshFilter>()->mesh();
  // The first piece is the upper one. Its cut lies at local x = 0.2, and 0.19 leaves room for
  // rounding.
  EXPECT_GT(upper.bounds().min().x, 0.19f);
  // The source object is used again, so the first cut must leave it and its mesh usable. A plane
  // that misses gives an empty list.
  EXPECT_TRUE(Slicer::Slice(*go, {0, 9, 5}, {0, 1, 0}, flesh).empty());
}

}  // namespace
