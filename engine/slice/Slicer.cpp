/*
 * Carries the plane from world space into the target's mesh space, has SliceMesh cut there, then
 * builds one object per half beside the target. An empty result means there was no mesh or no cut.
 * Both halves share one material list, lined up with the submesh order SliceMesh produces.
 */
#include "engine/slice/Slicer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slice/MeshSlicer.h"

namespace engine {

std::vector<GameObject*> Slicer::Slice(GameObject& target, Vector3 worldPoint, Vector3 worldNormal,
                                       std::shared_ptr<Material> capMaterial) {
  const auto* filter = target.GetComponent<MeshFilter>();
  if (!filter || !filter->mesh()) {
    Debug::LogWarning("Slice: " + target.name() + " has no mesh to cut");
    return {};
  }
  const Mesh& mesh = *filter->mesh();
  Transform& tr = target.transform();
  // Plane into mesh space: points by the inverse transform, normals by the transpose.
  const Matrix4x4 m = tr.localToWorldMatrix();
  const Vector3 localPoint = tr.InverseTransformPoint(worldPoint);
  // Multiplying by the transpose keeps the normal perpendicular to the plane under uneven scale.
  // With scale (2, 1, 1), the normal (1, 1, 0) becomes (2, 1, 0); SliceMesh restores unit length.
  const Vector3 localNormal{m.at(0, 0) * worldNormal.x + m.at(1, 0) * worldNormal.y + m.at(2, 0) * worldNormal.z,
                            m.at(0, 1) * worldNormal.x + m.at(1, 1) * worldNormal.y + m.at(2, 1) * worldNormal.z,
                            m.at(0, 2) * worldNormal.x + m.at(1, 2) * worldNormal.y + m.at(2, 2) * worldNormal.z};
  auto cut = SliceMesh(mesh, localPoint, localNormal);
  if (!cut) return {};

  std::vector<std::shared_ptr<Material>> materials;
  if (const auto* r = target.GetComponent<MeshRenderer>()) materials = r->sharedMaterials();
  // The renderer repeats the last material for extra submeshes; pin the side ones first.
  while (!materials.empty() && materials.size() < mesh.submeshes.size()) materials.push_back(materials.back());
  // Drops surplus materials, or fills with null when there were none, so that the cap's entry
  // lands on the cap's submesh: index 2 after two side submeshes.
  materials.resize(mesh.submeshes.size());
  materials.push_back(std::move(capMaterial));

  std::vector<GameObject*> pieces;
  Runtime::BuildScope scope;
  int n = 0;
  for (Mesh* piece : {&cut->upper, &cut->lower}) {
    GameObject* go = GameObject::Create(target.name() + (n++ == 0 ? "_upper" : "_lower"), tr.parent());
    go->transform().SetLocalPosition(tr.localPosition());
    go->transform().SetLocalRotation(tr.localRotation());
    go->transform().SetLocalScale(tr.localScale());
    go->SetLayer(target.layer());
    // The mesh is moved out of cut, so each half can be taken just once.
    go->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(*piece)));
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
    pieces.push_back(go);
  }
  return pieces;
}

}  // namespace engine
