/*
 * Builds each course piece as a tree of objects: Root makes the piece and its connection point,
 * and small helpers hang planks, targets, pickups and hazards under it. BuildPiece picks one of
 * ten file-local builders by kind, while the checkpoint, gate, diamond row and mega stack have
 * their own entry points. Parts are positioned as if the root stood at the origin, so a piece
 * should be moved only once its builder has returned. A piece's length is written both in its
 * builder and in PieceLength, and the two must agree.
 */
#include "content/world/PieceKit.h"

#include <string>

#include "content/Wiring.h"
#include "content/course/CourseKit.h"
#include "content/course/CourseLayers.h"
#include "content/sounds/SynthSounds.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/knife/ConveyorBelt.h"
#include "game/knife/KeyPickupHandler.h"
#include "game/knife/KnifeTarget.h"
#include "game/knife/SafePointReached.h"
#include "game/knife/SmallComponents.h"
#include "game/presentation/PlaySound.h"
#include "game/world/MoveMe.h"
#include "game/world/RotateMe.h"
#include "game/world/SlabManager.h"
#include "game/world/TransformConnectionsHandler.h"

namespace content::world {

using course::Palette;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Takes the mesh by value and moves it into shared ownership. It adds no collider, so a part that
// must be touched needs one added by the caller, as Diamond does.
void Show(GameObject* go, engine::Mesh mesh, Color color, const char* material) {
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(std::move(mesh)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(color, material));
}

// Returns the child rather than the root, so a caller can go on to add components to what it has
// just attached.
GameObject* Under(GameObject* root, GameObject* child) {
  child->transform().SetParent(&root->transform(), true);
  return child;
}

// A piece root at the origin whose next piece starts at z = length.
GameObject* Root(const std::string& name, float length) {
  // For the ten kinds, the length passed here has to equal the entry in PieceLength, since the
  // connection point is where the next piece is joined on.
  GameObject* root = GameObject::Create(name);
  GameObject* end = GameObject::Create("connetion", &root->transform());
  end->transform().SetLocalPosition({0, 0, length});
  root->AddComponent<TransformConnectionsHandler>()->connetion = &end->transform();
  return root;
}

// The default width of 2.4 puts the edges at x = -1.2 and 1.2; side parts elsewhere are placed
// with those edges in mind.
GameObject* Plank(GameObject* root, const WorldStyle& s, float z0, float z1, float width = 2.4f) {
  return Under(root, course::MakePlank("Plank", z0, z1, 0, width, s.wood));
}

// The index shifts the style's targetColors. Targets within one piece are given different values,
// from 0 to 4 across the pieces, so that they do not look alike.
GameObject* Target(GameObject* root, const WorldStyle& s, Vector3 base, int i) {
  return Under(root, course::MakeTarget("Target", base, s.targetColors + i));
}

// The end colour has zero alpha, so particles fade out instead of vanishing at full strength. The
// system is returned so that a caller can set more on it or hand it to a handler.
engine::ParticleSystem* Confetti(GameObject* on, Color a, Color b) {
  auto* ps = on->AddComponent<engine::ParticleSystem>();
  ps->startColor = a;
  ps->endColor = b.WithAlpha(0);
  ps->coneAngle = 60;
  ps->startSpeed = 5;
  ps->gravityModifier = 0.6f;
  return ps;
}

// A coin: a thin spinning gold disc worth a few coins when the blade passes through it.
void Coin(GameObject* root, Vector3 at) {
  GameObject* coin = GameObject::Create("Coin", &root->transform());
  coin->SetTag("KnifeTarget");
  coin->transform().SetPosition(at);
  // The cylinder is built standing along y; a quarter turn about x makes its flat face look along
  // the course, towards the oncoming knife.
  coin->transform().SetEulerAngles({90, 0, 0});
  auto mesh =
      std::make_shared<engine::Mesh>(engine::MeshBuilder::Cylinder(0.28f, 0.08f, 18, Palette::Gold()));
  // The renderer and the collider share one mesh, so what is hit is exactly what is seen.
  coin->AddComponent<engine::MeshFilter>(mesh);
  coin->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      engine::Material::Create(Palette::Gold(), "Coin"));
  coin->AddComponent<engine::MeshCollider>(mesh);
  auto* t = coin->AddComponent<KnifeTarget>();
  t->customScore = 5;
  t->capMat = engine::Material::Create({1, 0.93f, 0.6f, 1}, "CoinInside");
  t->UseNewSound = true;
  coin->AddComponent<PlaySound>()->selectedSoundIDs = {kSoundCoin};
  coin->AddComponent<rotateCoin>();
}

// Differs from Coin in being a box tipped onto its corner, with the diamond flag set in place of a
// custom score and no sound component of its own.
void Diamond(GameObject* root, Vector3 at) {
  const Color cyan{0.3f, 0.92f, 1.0f, 1};
  GameObject* gem = GameObject::Create("Diamond", &root->transform());
  gem->SetTag("KnifeTarget");
  gem->transform().SetPosition(at);
  gem->transform().SetEulerAngles({45, 45, 0});
  // One size feeds both the mesh and the collider; they must stay equal for hits to match the
  // visible gem.
  const Vector3 size{0.4f, 0.4f, 0.4f};
  Show(gem, engine::MeshBuilder::Box(size, cyan), cyan, "Diamond");
  gem->AddComponent<engine::BoxCollider>(size);
  auto* t = gem->AddComponent<KnifeTarget>();
  t->diamond = true;
  t->capMat = engine::Material::Create({0.8f, 1, 1, 1}, "DiamondInside");
}

// The trigger and the handler sit on the outer object, while the visible ring and shaft hang under
// an inner one. The handler is given that inner object, so it can act on the visuals without
// touching the object it runs on.
void Key(GameObject* root, Vector3 at) {
  GameObject* pickup = GameObject::Create("KeyPickup", &root->transform());
  pickup->transform().SetPosition(at);
  // The radius of 0.6 encloses the whole key: the ring's top is 0.25 + 0.18 = 0.43 above the
  // centre and the shaft's foot 0.1 + 0.25 = 0.35 below it.
  pickup->AddComponent<engine::SphereCollider>(0.6f)->SetIsTrigger(true);
  GameObject* key = GameObject::Create("key", &pickup->transform());
  key->transform().SetPosition(at);
  GameObject* ring = GameObject::Create("Ring", &key->transform());
  ring->transform().SetPosition(at + Vector3{0, 0.25f, 0});
  ring->transform().SetEulerAngles({0, 0, 90});
  Show(ring, engine::MeshBuilder::Cylinder(0.18f, 0.07f, 16), Palette::Gold(), "Key");
  GameObject* shaft = GameObject::Create("Shaft", &key->transform());
  shaft->transform().SetPosition(at + Vector3{0, -0.1f, 0});
  Show(shaft, engine::MeshBuilder::Box({0.07f, 0.5f, 0.07f}), Palette::Gold(), "Key");
  // The burst is a component of the inner key object, so it shares that object's active state.
  auto* burst = Confetti(key, Palette::Gold(), Palette::Gold());
  auto* handler = pickup->AddComponent<KeyPickupHandler>();
  handler->OnKeyPickedUpGlobal = Event("OnKeyPickedUpGlobal");
  handler->currencyKeys = Int("ChestKeys");
  handler->key = key;
  handler->playerLevel = Int("PlayerLevel");
  handler->lastLevelKeyPickedUp = Int("LastLevelKeyPickedUp");
  handler->keyPickup = burst;
}

GameObject* Plain(const WorldStyle& s) {
  GameObject* root = Root("Piece_Plain", 5);
  Plank(root, s, 0, 5);
  Target(root, s, {0, 0, 1.6f}, 0);
  Target(root, s, {0, 0, 3.8f}, 1);
  return root;
}

// The planks leave a hole from 3.2 to 5.4, 2.2 units long. The death ground is given the same two
// limits, so all three calls must change together.
GameObject* Gap(const WorldStyle& s) {
  GameObject* root = Root("Piece_Gap", 8);
  Plank(root, s, 0, 3.2f);
  Under(root, course::MakeDeathGround("GapDeath", 3.2f, 5.4f, -1.4f));
  Plank(root, s, 5.4f, 8);
  Target(root, s, {0, 0, 6.8f}, 2);
  return root;
}

GameObject* Stack(const WorldStyle& s) {
  GameObject* root = Root("Piece_Stack", 5.5f);
  Plank(root, s, 0, 5.5f);
  // The stack's boxes come in a different order every time, packed without gaps.
  Under(root, course::MakeStack("Stack", {0, 0, 2.8f}, 6, course::CourseTags()))->AddComponent<SlabManager>();
  // The pieces the stack run throws off vanish into crates below the plank's edges.
  Under(root, course::MakeCrate("Crate_L", {-1.75f, -1.1f, 2.8f}, 1.0f));
  // Mirrors the left crate. Both use the stack's z of 2.8, so moving the stack means moving them
  // too.
  Under(root, course::MakeCrate("Crate_R", {1.75f, -1.1f, 2.8f}, 1.0f));
  return root;
}

// The middle plank narrows to 1.1 under the column, between two of normal width. The three targets
// stand on one spot, with bases at heights 0, 0.7 and 1.4.
GameObject* Column(const WorldStyle& s) {
  GameObject* root = Root("Piece_Column", 5);
  Plank(root, s, 0, 1.2f);
  Plank(root, s, 1.2f, 3.8f, 1.1f);
  Plank(root, s, 3.8f, 5);
  for (int i = 0; i < 3; ++i) Target(root, s, {0, 0.7f * static_cast<float>(i), 2.6f}, i);
  return root;
}

GameObject* Stone(const WorldStyle& s) {
  GameObject* root = Root("Piece_Stone", 6);
  Plank(root, s, 0, 6);
  Under(root, course::MakeStone("Stone", {0, 0, 3.4f}, {1.8f, 1.2f, 0.9f}));
  return root;
}

GameObject* Moving(const WorldStyle& s) {
  GameObject* root = Root("Piece_Moving", 5);
  Plank(root, s, 0, 5);
  // The target slides side to side across the centre line.
  GameObject* rail = GameObject::Create("Rail", &root->transform());
  // The rail stands at the same z as the target, 2.5, and gives the moving target a parent of its
  // own on the centre line.
  rail->transform().SetLocalPosition({0, 0, 2.5f});
  GameObject* target =
      course::MakeTarget("MovingTarget", {0, 0, 2.5f}, s.targetColors + 3, &rail->transform());
  auto* mover = target->AddComponent<MoveMe>();
  mover->constantMovement = true;
  mover->repetitive = true;
  mover->movementAxis = {1, 0, 0};
  mover->movementSpeed = 0.8f;
  mover->minMaxRepetitive = 0.6f;
  return root;
}

GameObject* Turning(const WorldStyle& s) {
  GameObject* root = Root("Piece_Turning", 7);
  Plank(root, s, 0, 2.0f);
  Plank(root, s, 4.6f, 7);
  // A turntable of light wood between the planks, and a stone paddle turning beside it.
  GameObject* table = GameObject::Create("Turntable", &root->transform());
  table->SetTag("SafeSpot");
  // The disc fills the hole exactly: radius 1.3 around z = 3.3 reaches from 2.0 to 4.6, where the
  // planks end and start. Half its 0.5 height below zero puts its top level with the plank tops.
  table->transform().SetPosition({0, -0.25f, 3.3f});
  auto disc = std::make_shared<engine::Mesh>(engine::MeshBuilder::Cylinder(1.3f, 0.5f, 28, s.wood));
  table->AddComponent<engine::MeshFilter>(disc);
  table->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(s.wood, "Wood"));
  table->AddComponent<engine::MeshCollider>(disc);
  auto* spin = table->AddComponent<RotateMe>();
  spin->myDirection = RotateMe::Directions::Y;
  spin->rotationSpeed = 45;
  GameObject* hub = GameObject::Create("Paddle", &root->transform());
  // It swings clear of the plank: the arm never reaches inside x = 1.4.
  hub->transform().SetPosition({2.6f, 1.4f, 3.3f});
  GameObject* arm = GameObject::Create("PaddleArm", &hub->transform());
  // The arm's centre is 0.6 above the hub, half its 1.2 length, so one end rests on the pivot.
  // Turning the hub about z then swings the arm across the course rather than along it.
  arm->transform().SetPosition({2.6f, 2.0f, 3.3f});
  Show(arm, engine::MeshBuilder::Box({0.25f, 1.2f, 0.25f}, Palette::Stone()), Palette::Stone(), "Stone");
  auto* turn = hub->AddComponent<RotateMe>();
  turn->myDirection = RotateMe::Directions::Z;
  turn->rotationSpeed = 90;
  Target(root, s, {0, 0, 5.8f}, 4);
  return root;
}

GameObject* Conveyor(const WorldStyle& s) {
  GameObject* root = Root("Piece_Conveyor", 6);
  GameObject* belt = Under(root, course::MakePlank("Conveyor", 0, 6, 0, 2.2f, Palette::Belt()));
  auto* conveyor = belt->AddComponent<ConveyorBelt>();
  conveyor->conveyorDirection = {0, 0, 1};
  conveyor->conveyorSpeed = 1.2f;
  // A bit mask, not a layer number: each layer contributes one shifted bit, so layers 3 and 4
  // would give 8 | 16 = 24. Leaving out a term drops that layer from the mask.
  conveyor->layer = (1 << course::kCourseLayer) | (1 << course::kKnifeLayer);
  conveyor->overlapBoxCoefficient = 0.5f;
  conveyor->overLapBoxOffset = {0, 0.8f, -0.1f};
  conveyor->yOverlapOffsetPosition = 0.9f;
  Target(root, s, {0, 0, 2.0f}, 0);
  Target(root, s, {0, 0, 4.2f}, 1);
  return root;
}

GameObject* Decoration(const WorldStyle& s) {
  GameObject* root = Root("Piece_Decoration", 5);
  Plank(root, s, 0, 5);
  // Side ledges carry the off-centre targets, out of the knife's line.
  for (float x : {-1.9f, 1.9f}) {
    GameObject* ledge = Under(root, course::MakePlank("Ledge", 1.5f, 3.5f, 0.3f, 1.0f, s.wood));
    // MakePlank takes no x, so the ledge is built on the centre line and then shifted. At 1.0 wide
    // and 1.9 out, its inner edge is at 1.4, which leaves 0.2 to the main plank's edge at 1.2.
    ledge->transform().SetPosition(ledge->transform().position() + Vector3{x, 0, 0});
    // The base height of 0.3 repeats the ledge's height, so the target stands on it.
    Target(root, s, {x, 0.3f, 2.5f}, x < 0 ? 2 : 3);
  }
  Target(root, s, {0, 0, 3.2f}, 0);
  return root;
}

GameObject* Treasure(const WorldStyle& s) {
  GameObject* root = Root("Piece_Treasure", 6);
  Plank(root, s, 0, 6);
  // Along the arc of a hop from the start of the plank.
  Coin(root, {0, 1.6f, 1.6f});
  // The key is the highest point of the arc. Its trigger spans z = 2.0 to 3.2, clear of the coins
  // at 1.6 and 3.6, so collecting a coin does not by itself mean reaching the key.
  Key(root, {0, 2.5f, 2.6f});
  Coin(root, {0, 2.4f, 3.6f});
  Diamond(root, {0, 1.7f, 4.6f});
  return root;
}

}  // namespace

// Indexed by the enum's value, so the names must keep the order of PieceKind, and the argument
// must be one of its ten enumerators.
const char* PieceName(PieceKind kind) {
  static constexpr const char* kNames[] = {"Plain",  "Gap",     "Stack",    "Column",     "Stone",
                                           "Moving", "Turning", "Conveyor", "Decoration", "Treasure"};
  return kNames[static_cast<int>(kind)];
}

// Repeats the length each builder passes to Root, in enum order: Gap is 8 here and in its builder.
// The checkpoint (6), diamond row (6) and mega stack (5.5) have no kind and so no entry.
float PieceLength(PieceKind kind) {
  static constexpr float kLengths[] = {5, 8, 5.5f, 5, 6, 5, 7, 6, 5, 6};
  return kLengths[static_cast<int>(kind)];
}

// The switch has no default, which lets compilers warn when a new kind is added without a case.
GameObject* BuildPiece(PieceKind kind, const WorldStyle& s) {
  switch (kind) {
    case PieceKind::Plain:
      return Plain(s);
    case PieceKind::Gap:
      return Gap(s);
    case PieceKind::Stack:
      return Stack(s);
    case PieceKind::Column:
      return Column(s);
    case PieceKind::Stone:
      return Stone(s);
    case PieceKind::Moving:
      return Moving(s);
    case PieceKind::Turning:
      return Turning(s);
    case PieceKind::Conveyor:
      return Conveyor(s);
    case PieceKind::Decoration:
      return Decoration(s);
    case PieceKind::Treasure:
      return Treasure(s);
  }
  // Reached only by a value outside the enum, which then still gets a usable piece.
  return Plain(s);
}

GameObject* BuildCheckpointPiece(const WorldStyle& s) {
  GameObject* root = Root("Piece_Checkpoint", 6);
  Under(root, course::MakePlank("CheckpointPlank", 0, 6, 0, 3.2f, Color::Lerp(s.wood, Color::white(), 0.3f)));
  GameObject* flag = GameObject::Create("arrivalFlag", &root->transform());
  flag->transform().SetPosition({1.3f, 0, 3});
  GameObject* pole = GameObject::Create("Pole", &flag->transform());
  pole->transform().SetPosition({1.3f, 1.1f, 3});
  Show(pole, engine::MeshBuilder::Cylinder(0.05f, 2.2f, 10), {0.95f, 0.95f, 0.95f, 1}, "Pole");
  GameObject* cloth = GameObject::Create("Cloth", &flag->transform());
  cloth->transform().SetPosition({1.3f, 1.9f, 3.4f});
  Show(cloth, engine::MeshBuilder::Box({0.04f, 0.5f, 0.75f}), s.accent, "Flag");
  // The flag starts hidden, and the confetti object below does too; both are handed to
  // SafePointReached, which deals with the arrival.
  flag->SetActive(false);
  GameObject* confetti = GameObject::Create("conffeti", &root->transform());
  confetti->transform().SetPosition({0, 0.5f, 3});
  Confetti(confetti, {1, 0.85f, 0.3f, 1}, s.accent)->playOnAwake = true;
  confetti->SetActive(false);
  GameObject* restart = GameObject::Create("restartPosition", &root->transform());
  // One unit above the plank and 1.5 in from its start, so a restart begins over solid ground and
  // short of the flag at z = 3.
  restart->transform().SetPosition({0, 1.0f, 1.5f});
  auto* point = root->AddComponent<SafePointReached>();
  point->OnCheckPointReachedEvent = Event("OnCheckPointReached");
  point->arrivalFlag = flag;
  point->conffeti = confetti;
  point->restartPosition = &restart->transform();
  return root;
}

// Made without Root, so it has no connection point and takes up no course length; it stands across
// z = 0 and the caller positions it.
GameObject* BuildFinishGate(const WorldStyle& s) {
  GameObject* root = GameObject::Create("FinishGate");
  for (float x : {-1.7f, 1.7f}) {
    GameObject* post = GameObject::Create("GatePost", &root->transform());
    post->transform().SetPosition({x, 1.6f, 0});
    Show(post, engine::MeshBuilder::Box({0.3f, 3.2f, 0.3f}), s.accent, "Gate");
  }
  GameObject* beam = GameObject::Create("GateBeam", &root->transform());
  // The posts reach up to 3.2 and the beam spans 3.1 to 3.5, so they overlap slightly and show no
  // seam. Its width of 3.7 ends flush with the posts' outer sides at 1.7 + 0.15 = 1.85.
  beam->transform().SetPosition({0, 3.3f, 0});
  Show(beam, engine::MeshBuilder::Box({3.7f, 0.4f, 0.35f}), s.accent, "Gate");
  GameObject* burst = GameObject::Create("GateConfetti", &root->transform());
  burst->transform().SetPosition({0, 3.3f, 0});
  Confetti(burst, s.accent, {1, 0.85f, 0.3f, 1});
  return root;
}

// The three gems climb away from the player, at (height, z) of (0.6, 1.8), (1.1, 3.1) and (1.6,
// 4.4).
GameObject* BuildDiamondRow(const WorldStyle& s) {
  GameObject* root = Root("Piece_DiamondRow", 6);
  Plank(root, s, 0, 6);
  for (int i = 0; i < 3; ++i)
    Diamond(root, {0, 0.6f + 0.5f * static_cast<float>(i), 1.8f + 1.3f * static_cast<float>(i)});
  return root;
}

// Same plank and stack position as the Stack piece, but it passes 8 where that passes 6 and has no
// crates at the sides.
GameObject* BuildMegaStack(const WorldStyle& s) {
  GameObject* root = Root("Piece_MegaStack", 5.5f);
  Plank(root, s, 0, 5.5f);
  Under(root, course::MakeStack("MegaStack", {0, 0, 2.8f}, 8, course::CourseTags()))
      ->AddComponent<SlabManager>();
  return root;
}

}  // namespace content::world
