#pragma once
// Draws the object's MeshFilter mesh, one material per submesh (the last material repeats
// for extra submeshes). Culled by its world bounds against each camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class MeshFilter;
struct Mesh;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> m) { materials_.push_back(std::move(m)); }

  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
  // Material for a submesh, null when there are none.
  Material* MaterialFor(size_t submesh) const;

  // The mesh's bounds through the object's world transform (an axis-aligned box around
  // the transformed local box); centred at the position with zero size without a mesh.
  Bounds bounds() const;
  // The same box for a mesh through a local-to-world matrix.
  static Bounds WorldBounds(const Mesh& mesh, const Matrix4x4& localToWorld);
  // The sphere around WorldBounds(mesh, localToWorld) the cameras cull by, kept while the
  // transform's chain stamp, the mesh and its version stay the same: most of a course
  // stands still.
  struct Sphere {
    Vector3 center;
    float radius;
  };
  Sphere WorldSphere(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& localToWorld) const;
  // The object's MeshFilter; looked up again only once the one found is gone.
  const MeshFilter* filter() const;
  // Remembers where the filter, mesh and submesh list drawn sit, for PrefetchForDraw.
  void NoteDrawn(const MeshFilter* f, const Mesh* m) const;

  void OnEnable() override;
  void OnDisable() override;
  // Enabled renderers on active objects, in order of enabling.
  static const std::vector<MeshRenderer*>& all() { return all_; }

  bool isVisible() const { return visible_; }
  void SetVisibleForFrame(bool v) { visible_ = v; }

  // The object's layer, read again only after some object's layer changed: the draw loop
  // asks it of every renderer for every camera, and it sits on the object's far side.
  int layer() const;
  // Asks the memory for what the draw loop reads of this renderer next (its transform and
  // the mesh it last drew), a few renderers ahead of it.
  void PrefetchForDraw() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  mutable Ref<MeshFilter> filter_;
  bool visible_ = false;
  mutable int layer_ = 0;
  mutable uint64_t layerChanges_ = UINT64_MAX;
  // Only hints for PrefetchForDraw, never read through.
  mutable const void* lastFilter_ = nullptr;
  mutable const void* lastMesh_ = nullptr;
  mutable const void* lastSubmeshes_ = nullptr;
  mutable const void* lastMaterial_ = nullptr;
  // Held weakly so that a new mesh at a freed one's address is never taken for it.
  mutable std::weak_ptr<const Mesh> sphereMesh_;
  mutable const Mesh* sphereMeshAt_ = nullptr;
  mutable uint64_t sphereStamp_ = 0, sphereVersion_ = 0;
  mutable Sphere sphere_{};
  static inline std::vector<MeshRenderer*> all_;
};

}  // namespace engine
