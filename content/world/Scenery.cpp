/*
 * Fills the space beneath and beside the course with a floor and rows of props in the style's
 * world. BuildScenery walks along z, opens a new cluster whenever the last one is used up, and has
 * Prop add shapes to that cluster's visuals object. Each cluster pairs a trigger with an
 * ActivateDeactivateMe that targets those visuals. SetUpSceneryLayers restricts collisions so that
 * only the activator layer meets these triggers.
 */
#include "content/world/Scenery.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/ActivateDeactivateMe.h"

namespace content::world {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Positions are world coordinates, so a part lands in the same place whichever cluster it hangs
// under. The name serves for both the object and its material.
void Part(GameObject* root, const char* name, engine::Mesh mesh, Color c, Vector3 at) {
  GameObject* go = GameObject::Create(name, &root->transform());
  go->transform().SetPosition(at);
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(std::move(mesh)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(c, name));
}

// Plank tops are at height 0, so the floor lies 7 below them; props add half their own height to
// stand on it.
constexpr float kFloorY = -7;
constexpr float kClusterLength = 30;

// One prop standing on the floor at (x, z), in the world's own shapes.
void Prop(GameObject* root, const WorldStyle& s, int world, float x, float z, int i) {
  using engine::MeshBuilder::Box;
  using engine::MeshBuilder::Cylinder;
  // Heights cycle with the index through 2.5, 4.0 and 5.5.
  const float h = 2.5f + static_cast<float>(i % 3) * 1.5f;
  // The case numbers are positions in Worlds(), so reordering that list changes which props a
  // world gets.
  switch (world) {
    case 0:  // kitchen: jars and counters
      if (i % 2 == 0)
        Part(root, "Jar", Cylinder(1.1f, h, 18, s.propA), s.propA, {x, kFloorY + h / 2, z});
      else
        Part(root, "Counter", Box({3, h * 0.6f, 4}, s.propB), s.propB, {x, kFloorY + h * 0.3f, z});
      break;
    case 1:  // garden: trees
      Part(root, "Trunk", Cylinder(0.35f, h, 10, s.propB), s.propB, {x, kFloorY + h / 2, z});
      Part(root, "Canopy", Box({2.6f, 2.2f, 2.6f}, s.propA), s.propA, {x, kFloorY + h + 1.0f, z});
      break;
    case 2:  // workshop: crates and girders
      if (i % 2 == 0)
        Part(root, "Crate", Box({2.2f, 2.2f, 2.2f}, s.propB), s.propB, {x, kFloorY + 1.1f, z});
      else
        Part(root, "Girder", Box({0.5f, h * 1.6f, 0.5f}, s.propA), s.propA, {x, kFloorY + h * 0.8f, z});
      break;
    default:  // winter: pines and snow mounds
      if (i % 2 == 0) {
        for (int k = 0; k < 3; ++k) {
          const float w = 2.4f - 0.7f * static_cast<float>(k);
          Part(root, "Pine", Box({w, 1.4f, w}, s.propA), s.propA,
               {x, kFloorY + 1.0f + 1.2f * static_cast<float>(k), z});
        }
      } else {
        Part(root, "Snow", Box({3.4f, 0.9f, 3.0f}, s.propB), s.propB, {x, kFloorY + 0.45f, z});
      }
      break;
  }
}

// Matches by name, and a style that is not in the list falls back to 0, the kitchen props.
int WorldIndex(const WorldStyle& s) {
  const auto& w = Worlds();
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i].name == s.name) return static_cast<int>(i);
  return 0;
}

}  // namespace

void SetUpSceneryLayers() {
  engine::LayerMask::SetLayerName(kActivatorLayer, "Activators");
  engine::LayerMask::SetLayerName(kSceneryLayer, "Scenery");
  for (int layer = 0; layer < 32; ++layer) {
    // The last argument is true for every layer but the partner, so each of the two layers ignores
    // all others, itself included, and the pair still collides.
    engine::Physics::IgnoreLayerCollision(kActivatorLayer, layer, layer != kSceneryLayer);
    engine::Physics::IgnoreLayerCollision(kSceneryLayer, layer, layer != kActivatorLayer);
  }
}

GameObject* BuildScenery(const WorldStyle& style, int variant) {
  GameObject* root = GameObject::Create("Scenery_" + style.name + "_" + std::to_string(variant));
  // Its centre is half its thickness below kFloorY, which puts the top surface exactly there.
  Part(root, "SceneryFloor", engine::MeshBuilder::Box({70, 0.5f, kSceneryLength}, style.ground), style.ground,
       {0, kFloorY - 0.25f, kSceneryLength / 2 - 10});
  const int world = WorldIndex(style);
  // Variants space the props differently and swap which side leads.
  const float step = 9.0f + 3.0f * static_cast<float>(variant);
  int i = variant;
  // Props come in clusters along the course, each shown once the knife's activation
  // volume reaches its marker: a small trigger on the scenery layer, visuals under it.
  GameObject* visuals = nullptr;
  // Far below any z, so the first pass always opens a cluster and visuals is set before Prop uses
  // it.
  float clusterEnd = -1e9f;
  for (float z = -6; z < kSceneryLength - 12; z += step, ++i) {
    // With a step of 9 the first cluster opens at z = -6 and ends at 24, taking the passes at -6,
    // 3, 12 and 21; the pass at 30 opens the next.
    if (z >= clusterEnd) {
      GameObject* cluster = GameObject::Create("SceneryCluster", &root->transform());
      cluster->SetLayer(kSceneryLayer);
      cluster->transform().SetPosition({0, kFloorY + 1, z + kClusterLength / 2});
      cluster->AddComponent<engine::SphereCollider>(0.5f)->SetIsTrigger(true);
      visuals = GameObject::Create("Visuals", &cluster->transform());
      // The target is a child, not the cluster itself, so the trigger stays active while the props
      // are hidden.
      cluster->AddComponent<ActivateDeactivateMe>()->target = visuals;
      clusterEnd = z + kClusterLength;
    }
    const float side = (i % 2 == 0) ? 1.0f : -1.0f;
    Prop(visuals, style, world, side * (7.0f + static_cast<float>(i % 4)), z, i);
    // The second prop stands on the other side, further out (10, 12 or 14 against 7 to 10) and
    // half a step later, which breaks up the rows.
    Prop(visuals, style, world, -side * (10.0f + static_cast<float>((i + 1) % 3) * 2), z + step / 2, i + 1);
  }
  return root;
}

}  // namespace content::world
