/*
 * Builds the pieces of a knife course as scene objects. Visible pieces pair a drawn mesh with a
 * collider of matching size, then gain the tag, layer or gameplay components that give them their
 * role. Builders take a base point or a top height and derive the centre from it, because the
 * meshes and colliders are centred on their object. One colour index drives a target's outside,
 * its lighter cap and its cut effect, so the three stay in step. The layer setup must have run
 * before the knife reaches a crate, which relies on the ignored layer pair.
 */
#include "content/course/CourseKit.h"

#include <array>

#include "content/course/CourseLayers.h"
#include "content/sounds/SynthSounds.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/knife/IAmBox.h"
#include "game/knife/KnifeTarget.h"
#include "game/knife/TriggerDeath.h"
#include "game/presentation/ParticleWorker.h"
#include "game/presentation/PlaySound.h"
#include "game/util/Taggable.h"
#include "game/util/TagsHolder.h"

namespace content::course {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr std::array<Color, 5> kTargetColors{{
    {0.95f, 0.32f, 0.26f, 1},  // tomato
    {1.0f, 0.58f, 0.16f, 1},   // orange
    {0.98f, 0.78f, 0.2f, 1},   // lemon
    {0.9f, 0.27f, 0.5f, 1},    // berry
    {0.55f, 0.8f, 0.25f, 1},   // apple
}};

// One material per colour, shared by every piece of that colour.
std::shared_ptr<engine::Material> Mat(Color c, const char* name) { return engine::Material::Create(c, name); }

// Takes over the mesh and wraps it for the filter alone. A piece whose collider needs the same
// mesh, as in MakeTarget, has to create the shared pointer itself.
void Show(GameObject* go, engine::Mesh mesh, std::shared_ptr<engine::Material> mat) {
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(std::move(mesh)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(mat));
}

}  // namespace

// The index wraps at the five colours, so 7 gives entry 2. The cast to unsigned keeps a negative
// index inside the array too.
Color Palette::Target(int i) { return kTargetColors[static_cast<size_t>(i) % kTargetColors.size()]; }

Color Palette::TargetInside(int i) { return Color::Lerp(Target(i), Color::white(), 0.55f); }

Color Palette::Slab(int i, int n) {
  // Blue, cyan, green, yellow, orange, red: hue falls from cool to hot along the row.
  static constexpr std::array<Color, 6> stops{{{0.3f, 0.45f, 0.95f, 1},
                                               {0.2f, 0.78f, 0.9f, 1},
                                               {0.35f, 0.85f, 0.4f, 1},
                                               {0.98f, 0.85f, 0.25f, 1},
                                               {1.0f, 0.55f, 0.15f, 1},
                                               {0.93f, 0.2f, 0.2f, 1}}};
  // A row of one slab has no span to divide by, so it takes the coolest colour before n - 1 can
  // become zero.
  if (n <= 1) return stops.front();
  // Spreads the row over the five gaps between stops: slab 3 of 11 gives 3 / 10 * 5 = 1.5, halfway
  // from cyan to green.
  const float t = static_cast<float>(i) / static_cast<float>(n - 1) * (stops.size() - 1);
  // The last slab reaches t = 5, where stops[k + 1] would lie past the end. Holding k at 4 blends
  // fully to red instead.
  const size_t k = std::min(static_cast<size_t>(t), stops.size() - 2);
  return Color::Lerp(stops[k], stops[k + 1], t - static_cast<float>(k));
}

void SetUpLayers() {
  engine::LayerMask::SetLayerName(kKnifeLayer, "Knife");
  engine::LayerMask::SetLayerName(kPiecesLayer, "Pieces");
  // Filters the pair by layer, so it covers crates as well as cut pieces: whatever sits on the
  // pieces' layer lets the knife through.
  engine::Physics::IgnoreLayerCollision(kKnifeLayer, kPiecesLayer);
}

TagsHolder* CourseTags() {
  auto& db = engine::AssetDatabase::Instance();
  // Registers the factory only once, so later calls go straight to the lookup and stacks share one
  // tag list.
  if (!db.IsRegistered("GameSettings/CourseTags")) {
    db.Register("GameSettings/CourseTags", [] {
      auto tags = std::make_unique<TagsHolder>();
      // The order matters: Taggable components select tags by position, and MakeStack uses index 0
      // for its parent.
      tags->tags = {"VerticalityChunk", "MiniVerticality", "NoCutSeparate"};
      return std::unique_ptr<engine::Asset>(std::move(tags));
    });
  }
  return db.Get<TagsHolder>("GameSettings/CourseTags");
}

GameObject* MakePlank(const char* name, float z0, float z1, float top, float width, Color color) {
  constexpr float kThickness = 0.5f;
  GameObject* go = GameObject::Create(name);
  go->SetTag("SafeSpot");
  const Vector3 size{width, kThickness, z1 - z0};
  // The given height is the top face, so the centre lies half a thickness lower. With z0 = 0, z1 =
  // 4 and top = 0 the box is 4 long and centred at (0, -0.25, 2). z1 must be greater than z0 for a
  // positive length.
  go->transform().SetPosition({0, top - kThickness / 2, (z0 + z1) / 2});
  Show(go, engine::MeshBuilder::Box(size, color), Mat(color, "Wood"));
  go->AddComponent<engine::BoxCollider>(size);
  return go;
}

namespace {
// A cut target's puff (a pooled copy in the colour of its inside) and its chop.
void AddCutEffect(GameObject* target, KnifeTarget* t, int colorIndex) {
  auto* worker = target->AddComponent<ParticleWorker>();
  // Wraps at the palette size just as Palette::Target does, so colour index 7 gives effect id 2
  // and matches the colour drawn.
  worker->selectedid = colorIndex % static_cast<int>(kTargetColors.size());
  t->UseNewSound = true;
  target->AddComponent<PlaySound>()->selectedSoundIDs = {kSoundCut};
}
}  // namespace

GameObject* MakeTarget(const char* name, Vector3 base, int colorIndex, engine::Transform* parent) {
  constexpr float kRadius = 0.34f, kHeight = 0.7f;
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag("KnifeTarget");
  // Lifts the drum by half its height so that its bottom rests on the base: a base at y = 0 puts
  // the centre at 0.35. The position is in world space even when a parent is given.
  go->transform().SetPosition(base + Vector3{0, kHeight / 2, 0});
  // The filter and the collider share this one mesh, so the shape that is hit is exactly the shape
  // that is drawn.
  auto mesh = std::make_shared<engine::Mesh>(
      engine::MeshBuilder::Cylinder(kRadius, kHeight, 20, Palette::Target(colorIndex)));
  go->AddComponent<engine::MeshFilter>(mesh);
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Mat(Palette::Target(colorIndex), "Target"));
  go->AddComponent<engine::MeshCollider>(mesh);
  auto* t = go->AddComponent<KnifeTarget>();
  t->capMat = Mat(Palette::TargetInside(colorIndex), "TargetInside");
  AddCutEffect(go, t, colorIndex);
  return go;
}

GameObject* MakeStack(const char* name, Vector3 base, int count, TagsHolder* tags) {
  constexpr float kSide = 0.8f, kHeight = 0.42f;
  GameObject* stack = GameObject::Create(name);
  stack->transform().SetPosition(base);
  auto* taggable = stack->AddComponent<Taggable>();
  taggable->tHolder = tags;
  taggable->selectedTags = {0};  // "VerticalityChunk"
  // A count of zero or less leaves just the tagged parent, with no boxes under it.
  for (int i = 0; i < count; ++i) {
    GameObject* box = GameObject::Create(std::string(name) + "_" + std::to_string(i), &stack->transform());
    box->SetTag("KnifeTarget");
    // Box centres rise by one full step from half a step up: 0.21, 0.63, 1.05. The base is added
    // again because this is a world position, not one relative to the stack.
    box->transform().SetPosition(base + Vector3{0, kHeight * (static_cast<float>(i) + 0.5f), 0});
    // Boxes are 4% shorter than their step, about 0.403 against 0.42, which leaves a thin gap so
    // that neighbours don't touch at the start.
    const Vector3 size{kSide, kHeight * 0.96f, kSide};
    Show(box, engine::MeshBuilder::Box(size, Palette::Target(i)), Mat(Palette::Target(i), "Target"));
    box->AddComponent<engine::BoxCollider>(size);
    auto* t = box->AddComponent<KnifeTarget>();
    t->capMat = Mat(Palette::TargetInside(i), "TargetInside");
    AddCutEffect(box, t, i);
  }
  return stack;
}

GameObject* MakeDeathGround(const char* name, float z0, float z1, float top, float width) {
  constexpr float kThickness = 0.4f;
  GameObject* go = GameObject::Create(name);
  go->SetTag("Ground_Death");
  const Vector3 size{width, kThickness, z1 - z0};
  // Placed like a plank but 0.4 thick, so the centre is 0.2 under the top. The collider stays
  // solid; the tag is what marks this ground as deadly.
  go->transform().SetPosition({0, top - kThickness / 2, (z0 + z1) / 2});
  auto mat = Mat(Palette::Death(), "Death");
  mat->emission = {0.5f, 0.06f, 0.04f, 1};
  Show(go, engine::MeshBuilder::Box(size, Palette::Death()), mat);
  go->AddComponent<engine::BoxCollider>(size);
  return go;
}

GameObject* MakeStone(const char* name, Vector3 base, Vector3 size) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(base + Vector3{0, size.y / 2, 0});
  Show(go, engine::MeshBuilder::Box(size, Palette::Stone()), Mat(Palette::Stone(), "Stone"));
  go->AddComponent<engine::BoxCollider>(size);
  return go;
}

GameObject* MakeDeathVolume(const char* name, Vector3 center, Vector3 size) {
  GameObject* go = GameObject::Create(name);
  // Unlike the standing pieces, this one is given by its centre, so no half height is added.
  go->transform().SetPosition(center);
  go->AddComponent<engine::BoxCollider>(size)->SetIsTrigger(true);
  go->AddComponent<TriggerDeath>();
  return go;
}

GameObject* MakeCrate(const char* name, Vector3 base, float side) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(kPiecesLayer);
  go->transform().SetPosition(base + Vector3{0, side / 2, 0});
  const Vector3 size{side, side, side};
  Show(go, engine::MeshBuilder::Box(size, Palette::Crate()), Mat(Palette::Crate(), "Crate"));
  go->AddComponent<engine::BoxCollider>(size);
  // A piece dropping in knocks: the box's sound entry for its hit.
  auto* box = go->AddComponent<IAmBox>();
  // The entry's name matches the handler bound to OnBoxHit below, and the PlaySound component sits
  // on the same object. Keep the name and the handler in step when changing either.
  box->myIndexes = {{"ONCustomMethod01", kSoundStick}};
  go->AddComponent<PlaySound>();
  box->OnBoxHit.AddPersistent(box, &IAmBox::PlayONCustomMethod01);
  return go;
}

}  // namespace content::course
