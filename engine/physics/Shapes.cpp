/*
 * Turns each collider's sizes and the object's scale into a Bullet convex shape, and works out
 * that shape's volume and centroid. The two are computed separately, so a change to how a collider
 * is sized belongs in both MakeShape and ShapeVolume; only the capsule shares its sums, through
 * Dimensions. Both describe the shape about its own origin: the centre offset is not applied here
 * but reported by LocalCenter. The caller owns the shape it gets.
 */
#include "engine/physics/Shapes.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }
// Bullet rounds shapes by their margin; keep it well inside thin shapes.
float MarginFor(float thinnestHalf) { return std::clamp(thinnestHalf * 0.1f, 1e-4f, 0.04f); }

}  // namespace

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vector3 scale) const {
  const Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
  auto box = std::make_unique<btBoxShape>(bt::V(half));
  // The margin is a tenth of the thinnest half extent within limits: a unit cube gives 0.05,
  // capped to 0.04, while a plate 0.1 thick gives 0.005. Bullet's box takes the margin out of its
  // inner extents, so the outer size stays.
  box->setMargin(MarginFor(std::min({half.x, half.y, half.z})));
  return box;
}

float BoxCollider::ShapeVolume(Vector3 scale, Vector3& centroid) const {
  centroid = {};
  const Vector3 s = Abs(Vector3::Scale(size_, scale));
  return s.x * s.y * s.z;
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vector3 scale) const {
  // The floor keeps a zero radius or scale from making an empty sphere.
  return std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(radius_) * MaxOf(Abs(scale))));
}

float SphereCollider::ShapeVolume(Vector3 scale, Vector3& centroid) const {
  centroid = {};
  const float r = std::fabs(radius_) * MaxOf(Abs(scale));
  return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

void CapsuleCollider::Dimensions(Vector3 scale, float& radius, float& half) const {
  const Vector3 s = Abs(scale);
  const int axis = std::clamp(direction_, 0, 2);
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  radius = std::max(1e-4f, std::fabs(radius_) * across);
  // The radius wins over the height. Radius 0.5 and height 2 along y give half 0.5 at scale 1, but
  // at scale (2, 1, 1) the radius becomes 1 and half 0, which is a plain sphere.
  half = std::max(0.0f, std::fabs(height_) * s[axis] * 0.5f - radius);
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(Vector3 scale) const {
  float r, half;
  Dimensions(scale, r, half);
  switch (std::clamp(direction_, 0, 2)) {
    case 0:
      // Bullet's capsule height is the distance between the cap centres, so the caps are left out.
      return std::make_unique<btCapsuleShapeX>(r, half * 2);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, half * 2);
    default:
      return std::make_unique<btCapsuleShape>(r, half * 2);
  }
}

float CapsuleCollider::ShapeVolume(Vector3 scale, Vector3& centroid) const {
  centroid = {};
  float r, half;
  Dimensions(scale, r, half);
  // A cylinder plus two half spheres: r = 0.5 and half = 0.5 give about 0.785 + 0.524 = 1.309.
  return Mathf::PI * r * r * (half * 2 + 4.0f / 3.0f * r);
}

namespace {

// The collider's own mesh wins over the MeshFilter's; null when there is neither, which both
// callers handle.
const Mesh* MeshOf(const std::shared_ptr<const Mesh>& own, const GameObject& go) {
  if (own) return own.get();
  if (const auto* f = go.GetComponent<MeshFilter>()) return f->mesh();
  return nullptr;
}

}  // namespace

std::unique_ptr<btConvexShape> MeshCollider::MakeShape(Vector3 scale) const {
  const Mesh* mesh = MeshOf(mesh_, gameObject());
  if (!mesh || mesh->vertices.empty()) {
    Debug::LogWarning("MeshCollider on " + gameObject().name() + " has no mesh; it collides as a point");
    return std::make_unique<btSphereShape>(1e-3f);
  }
  // Welded, scaled points; seams repeat positions.
  std::vector<Vector3> scaled;
  scaled.reserve(mesh->vertices.size());
  for (const Vector3& v : mesh->vertices) scaled.push_back(Vector3::Scale(v, scale));
  const auto less = [](Vector3 a, Vector3 b) {
    return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
  };
  // std::unique drops only neighbouring repeats, so the points must be sorted first.
  std::sort(scaled.begin(), scaled.end(), less);
  scaled.erase(std::unique(scaled.begin(), scaled.end()), scaled.end());
  std::vector<btVector3> pts;
  pts.reserve(scaled.size());
  for (const Vector3& v : scaled) pts.push_back(bt::V(v));
  btVector3 mn = pts[0], mx = pts[0];
  for (const auto& p : pts) {
    mn.setMin(p);
    mx.setMax(p);
  }
  const btVector3 half = (mx - mn) * 0.5f;
  const float margin = MarginFor(std::min({half.x(), half.y(), half.z()})) * 0.25f;
  // Bullet copies the points, so pts may die with this call; the stride steps over the fourth
  // float of each btVector3.
  auto hull =
      std::make_unique<btConvexHullShape>(&pts[0].x(), static_cast<int>(pts.size()), sizeof(btVector3));
  hull->setMargin(margin);
  // Support queries are linear in the point count: thin out dense hulls.
  if (pts.size() > 48) {
    btShapeHull reducer(hull.get());
    // If the reduction fails or leaves fewer than four points, too few to enclose a volume, the
    // full hull stays.
    if (reducer.buildHull(margin) && reducer.numVertices() >= 4) {
      auto reduced = std::make_unique<btConvexHullShape>(&reducer.getVertexPointer()->x(),
                                                         reducer.numVertices(), sizeof(btVector3));
      reduced->setMargin(margin);
      hull = std::move(reduced);
    }
  }
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

float MeshCollider::ShapeVolume(Vector3 scale, Vector3& centroid) const {
  centroid = {};
  const Mesh* mesh = MeshOf(mesh_, gameObject());
  if (!mesh || mesh->vertices.empty()) return 0;
  // Signed tetrahedra against the origin; a closed mesh gives its volume and centroid.
  double vol = 0;
  double cx = 0, cy = 0, cz = 0;
  for (const auto& sub : mesh->submeshes)
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      const Vector3 a = Vector3::Scale(mesh->vertices[sub[i]], scale);
      const Vector3 b = Vector3::Scale(mesh->vertices[sub[i + 1]], scale);
      const Vector3 c = Vector3::Scale(mesh->vertices[sub[i + 2]], scale);
      // The sign follows the triangle's winding, so parts outside the mesh cancel and the origin
      // may lie anywhere.
      const double v = Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
      vol += v;
      cx += v * (a.x + b.x + c.x) / 4.0;
      cy += v * (a.y + b.y + c.y) / 4.0;
      cz += v * (a.z + b.z + c.z) / 4.0;
    }
  // Dividing by the signed volume cancels the sign, so reversed winding or a mirroring scale gives
  // the same centroid; only the returned volume needs fabs.
  if (std::fabs(vol) > 1e-12) {
    centroid =
        Vector3(static_cast<float>(cx / vol), static_cast<float>(cy / vol), static_cast<float>(cz / vol));
    return static_cast<float>(std::fabs(vol));
  }
  // Open or flat mesh: its box stands in.
  Bounds b = mesh->bounds();
  centroid = Vector3::Scale(b.center, scale);
  const Vector3 s = Abs(Vector3::Scale(b.size(), scale));
  return s.x * s.y * s.z;
}

}  // namespace engine
