/*
 * Finds what a renderer draws with and the world volume it is culled by, and keeps the list of
 * enabled renderers. Filter, layer and sphere are cached in mutable members, the last two checked
 * against counters and stamps. Const calls therefore write, and one renderer must not be asked
 * from two threads at once.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::OnEnable() { all_.push_back(this); }
void MeshRenderer::OnDisable() {
  std::erase(all_, this);
  visible_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  // The result is a reference, so the empty case needs a null pointer that outlives the call.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_[0] = std::move(m);
}

Material* MeshRenderer::MaterialFor(size_t submesh) const {
  if (materials_.empty()) return nullptr;
  // With two materials, submesh 5 takes index 1. The empty check above keeps size() - 1 from
  // wrapping round.
  return materials_[std::min(submesh, materials_.size() - 1)].get();
}

const MeshFilter* MeshRenderer::filter() const {
  if (const MeshFilter* f = filter_.get()) return f;
  filter_ = GetComponent<MeshFilter>();
  return filter_.get();
}

int MeshRenderer::layer() const {
  if (const uint64_t changes = GameObject::LayerChanges(); changes != layerChanges_) {
    layer_ = gameObject().layer();
    layerChanges_ = changes;
  }
  return layer_;
}

void MeshRenderer::NoteDrawn(const MeshFilter* f, const Mesh* m) const {
  lastFilter_ = &f->sharedMesh();
  lastMesh_ = m;
  lastSubmeshes_ = m->submeshes.data();
  lastMaterial_ = MaterialFor(0);
}

void MeshRenderer::PrefetchForDraw() const {
  const auto* t = reinterpret_cast<const char*>(&transform());
  for (int line = 0; line < 3; ++line) __builtin_prefetch(t + 64 * line);
  if (const auto* m = static_cast<const char*>(lastMesh_))
    for (int line = 0; line < 3; ++line) __builtin_prefetch(m + 64 * line);
  // The remembered addresses may be null or stale by now; a prefetch of such an address does not
  // fault.
  __builtin_prefetch(lastFilter_);
  __builtin_prefetch(lastSubmeshes_);
  __builtin_prefetch(materials_.data());
  __builtin_prefetch(lastMaterial_);
}

Bounds MeshRenderer::WorldBounds(const Mesh& mesh, const Matrix4x4& m) {
  const Bounds local = mesh.bounds();
  // Transformed box: centre moves, extents take the absolute matrix.
  const Vector3 c = m.MultiplyPoint(local.center), e = local.extents;
  Vector3 ext;
  // Absolute values keep the terms from cancelling: extents of 1 turned 45 degrees about z give an
  // x extent of 0.707 + 0.707 = 1.414.
  for (int r = 0; r < 3; ++r)
    ext[r] = std::fabs(m.at(r, 0)) * e.x + std::fabs(m.at(r, 1)) * e.y + std::fabs(m.at(r, 2)) * e.z;
  Bounds b;
  b.center = c;
  b.extents = ext;
  return b;
}

MeshRenderer::Sphere MeshRenderer::WorldSphere(const std::shared_ptr<Mesh>& mesh,
                                               const Matrix4x4& localToWorld) const {
  // The stamp stands for the matrix in the cache check, so `localToWorld` must be this transform's
  // own. `mesh` must not be null.
  const uint64_t stamp = transform().ChainStamp();
  // A live weak reference at the same address is the same mesh.
  const bool sameMesh = mesh.get() == sphereMeshAt_ && !sphereMesh_.expired();
  if (stamp == sphereStamp_ && mesh->version == sphereVersion_ && sameMesh) return sphere_;
  const Bounds b = WorldBounds(*mesh, localToWorld);
  // The radius is the box's half diagonal: extents (1, 2, 2) give 3.
  sphere_ = {b.center, b.extents.magnitude()};
  sphereMesh_ = mesh;
  sphereMeshAt_ = mesh.get();
  sphereStamp_ = stamp;
  sphereVersion_ = mesh->version;
  return sphere_;
}

Bounds MeshRenderer::bounds() const {
  const MeshFilter* f = filter();
  const Matrix4x4 m = transform().localToWorldMatrix();
  if (!f || !f->mesh() || f->mesh()->vertices.empty()) return Bounds(m.MultiplyPoint({}), {});
  return WorldBounds(*f->mesh(), m);
}

}  // namespace engine
