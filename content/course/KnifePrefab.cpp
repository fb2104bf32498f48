/*
 * Puts together the player's knife and ties it to the shared values and events. The root carries
 * the rigidbody and the play components, while child objects hold the solid handle, the blade's
 * trigger, the rotor and the mount for the visible model. That model comes from a prefab given to
 * the weapon changer, so the colliders here are sized by constants and do not follow a different
 * mesh. Building a knife also sets the world's gravity and the layer rules.
 */
#include "content/course/KnifePrefab.h"

#include "content/Wiring.h"
#include "content/course/CourseLayers.h"
#include "content/course/KnifeModel.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"
#include "game/knife/BladeCutTriggerReporter.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/KnifeConstraints.h"
#include "game/knife/KnifeMover.h"
#include "game/knife/KnifeStopper.h"
#include "game/knife/PlayerWeaponChanger.h"
#include "game/knife/SmallComponents.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// The mesh's parts, measured from its guard (the origin): the blade runs up to 0.73, the
// handle and pommel down to about -0.5.
constexpr float kBladeBottom = 0.05f, kBladeTop = 0.73f;
// The guard's top equals the blade's bottom, so the solid box and the trigger box meet without
// overlapping. Change these constants along with the default KnifeShape: its tip is at 0.06 / 2 +
// 0.7 = 0.73.
constexpr float kHandleBottom = -0.5f, kGuardTop = 0.05f;
// How deep the blade sits in the plank when the knife starts.
constexpr float kStartDepth = 0.3f;

}  // namespace

namespace course {

void AddBurningBlade(GameObject& model, engine::MeshRenderer& renderer) {
  GameObject* flame = GameObject::Create("BurningFlame", &model.transform());
  // Centres the emitter on the blade, at y = (0.05 + 0.73) / 2 = 0.39. As a child of the model,
  // the flame moves with it.
  flame->transform().SetLocalPosition({0, (kBladeBottom + kBladeTop) / 2, 0});
  auto* ps = flame->AddComponent<engine::ParticleSystem>();
  // At 60 particles a second living 0.35 seconds each, about 21 are alive at a time.
  ps->emissionRate = 60;
  ps->lifetime = 0.35f;
  ps->startSpeed = 0.8f;
  ps->startSize = 0.12f;
  ps->endSize = 0.02f;
  ps->startColor = {1.0f, 0.78f, 0.2f, 1};
  // Zero alpha at the end lets each flame fade out instead of vanishing at once.
  ps->endColor = {0.95f, 0.25f, 0.05f, 0};
  ps->gravityModifier = -0.3f;  // flames rise
  ps->coneAngle = 25;
  auto hot = engine::Material::Create({1.0f, 0.55f, 0.2f, 1}, "BladeHot");
  hot->emission = {0.9f, 0.35f, 0.05f, 1};
  auto* burning = model.AddComponent<BurningKnifeHandler>();
  burning->burningEmmission = ps;
  burning->bladeHot = std::move(hot);
  // The handler keeps the renderer's address, so the renderer must live as long as the model. Here
  // both belong to the same object.
  burning->myBlade = &renderer;
}

// The prefab is a function-local static, built on the first call. Its address stays valid for the
// rest of the program, which lets the weapon changer keep plain pointers to it.
const engine::Prefab& DefaultKnifeModel() {
  static const engine::Prefab prefab{
      "Weapons/DefaultKnife", [] {
        GameObject* model = GameObject::Create("KnifeModel");
        const content::KnifeShape shape;
        model->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(content::KnifeModel(shape)));
        auto blade = engine::Material::Create(shape.bladeColor, "Blade");
        blade->toonThreshold = 0.3f;
        auto* renderer = model->AddComponent<engine::MeshRenderer>();
        // The order must follow the mesh's submeshes: blade, guard, handle. The blade has to stay
        // first, because that is the material the burning effect turns hot.
        renderer->SetSharedMaterials({blade, engine::Material::Create(shape.guardColor, "Guard"),
                                      engine::Material::Create(shape.handleColor, "Handle")});
        AddBurningBlade(*model, *renderer);
        return model;
      }};
  return prefab;
}

}  // namespace course

// The position is the plank's surface, not the knife's origin. Everything is wired before the root
// is returned, and the caller need only place the plank under it. Gravity is global, so the tuning
// given to the latest knife applies to the whole scene.
GameObject* BuildKnife(Vector3 position, const course::KnifeTuning& tuning) {
  course::SetUpLayers();
  // The knife's hop is tuned against this gravity; the whole course falls by it.
  engine::Physics::SetGravity({0, tuning.gravity, 0});
  engine::Runtime::BuildScope scope;

  GameObject* root = GameObject::Create("Knife");
  root->SetTag("Player");
  root->SetLayer(course::kKnifeLayer);
  // Blade down, a little tilted back as if it had just landed.
  root->transform().SetPosition(position + Vector3{0, kBladeTop - kStartDepth, 0});
  // Half a turn about x points the model's +y down. The origin is 0.73 - 0.3 = 0.43 above the
  // surface, so the tip ends 0.3 below it, inside a plank 0.5 thick.
  root->transform().SetEulerAngles({180, 0, 0});

  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(tuning.mass);
  body->SetAngularDrag(0.5f);
  body->SetConstraints(KnifeConstraints::kFreeFlight);
  // Resting in its plank until the first tap.
  body->SetIsKinematic(true);

  // The solid part: guard and handle. The blade only ever touches through its trigger.
  GameObject* solid = GameObject::Create("Body", &root->transform());
  // The collider children get the knife's layer as well as the root, so that the ignored pair with
  // the pieces' layer covers the handle and the blade alike.
  solid->SetLayer(course::kKnifeLayer);
  // 0.05 - (-0.5) gives a box 0.55 long, centred at y = -0.225, so it reaches from the pommel to
  // the guard's top.
  const float bodyLength = kGuardTop - kHandleBottom;
  solid->AddComponent<engine::BoxCollider>(Vector3{0.2f, bodyLength, 0.1f},
                                           Vector3{0, (kGuardTop + kHandleBottom) / 2, 0});

  GameObject* blade = GameObject::Create("Blade", &root->transform());
  blade->SetLayer(course::kKnifeLayer);
  auto* trigger = blade->AddComponent<engine::BoxCollider>(Vector3{0.16f, kBladeTop - kBladeBottom, 0.08f},
                                                           Vector3{0, (kBladeTop + kBladeBottom) / 2, 0});
  // As a trigger the blade reports what it enters without being pushed back, so it can pass
  // through targets while the handle still collides.
  trigger->SetIsTrigger(true);
  blade->AddComponent<BladeCutTriggerReporter>()->OnGameOver = Bool("GameOver");

  // The rotor's up axis is the blade's direction.
  GameObject* rotor = GameObject::Create("Rotor", &root->transform());
  // Stays empty here. The weapon changer below receives this transform as the place for the model.
  GameObject* holder = GameObject::Create("WeaponHolder", &root->transform());

  // Tuning figures are copied into the component now, so changing the KnifeTuning afterwards has
  // no effect on a knife already built.
  auto* mover = root->AddComponent<KnifeMover>();
  mover->OnLevelCutPercentage = Event("OnLevelCutPercentage");
  mover->ingameScore = Int("InGameScore");
  mover->rotor = &rotor->transform();
  mover->myRigid = body;
  mover->gameover = Bool("GameOver");
  mover->maxRotationSpeed = tuning.maxRotationSpeed;
  mover->maxQuaternionRotSpeed = tuning.maxQuaternionRotSpeed;
  mover->minQuaternionRotspeed = tuning.minQuaternionRotspeed;
  mover->onCutQuaternionRotSpeed = tuning.onCutQuaternionRotSpeed;
  mover->maxTaprotationAngletoAdd = tuning.maxTaprotationAngletoAdd;
  mover->slowDownAngle = tuning.slowDownAngle;
  mover->rotationLerpSpeed = tuning.rotationLerpSpeed;
  mover->jumpForce = tuning.jumpForce;

  auto* stopper = root->AddComponent<KnifeStopper>();
  stopper->GameOver = Bool("GameOver");
  stopper->GameStart = Bool("GameStarted");

  auto* checker = root->AddComponent<KnifeCollisionChecker>();
  checker->OnGameRestartRequest = Event("OnGameRestartRequest");
  checker->OnKnockedBack = Event("OnKnockedBack");
  checker->capMaterial = engine::Material::Create({1, 0.93f, 0.8f, 1}, "CutFace");
  checker->myRigid = body;
  // A second field that differs from the one above only in case. Both must point at the same body.
  checker->myrigid = body;
  // This is a bit mask, not a layer number: layer 9 becomes 1 << 9 = 512.
  checker->layerTOChange = 1u << course::kPiecesLayer;
  checker->explosionForce = tuning.explosionForce;
  checker->knockBackSpeed = tuning.knockBackSpeed;
  checker->knockBackAngle = tuning.knockBackAngle;
  // The same GameOver asset goes to the blade's reporter, the mover and the stopper, so one write
  // to it is seen by all of them.
  checker->gameOver = Bool("GameOver");
  checker->velocityClamp = tuning.velocityClamp;
  checker->pieceLifetime = tuning.pieceLifetime;
  checker->bonusLevelActive = Bool("BonusLevelActive");
  checker->X5Reached = Bool("X5Reached");

  auto* changer = root->AddComponent<PlayerWeaponChanger>();
  changer->weaponHolder = &holder->transform();
  // The list and the fallback below point at the same prefab, so the default model is the only
  // weapon on offer until more are added.
  changer->weapons = {&course::DefaultKnifeModel()};
  changer->selectedItem = Int("SelectedItem");
  changer->defaultKnife = &course::DefaultKnifeModel();
  changer->bonusLevelActive = Bool("BonusLevelActive");
  changer->useShop = Bool("UseShop");

  // Editor bindings of the mover's handlers to the global events.
  Listen(root, "OnItargetableRaise")->OnRaiseITargetable.AddPersistent(mover, &KnifeMover::OnITargetReceive);
  // The listeners sit on the root beside the mover they call. The restart event bound next is the
  // same one the collision checker was given, and the checkpoint component listens to it too.
  Listen(root, "OnGameSuccess")->OnRaiseEmpty.AddPersistent(mover, &KnifeMover::OnGameSuccess);
  Listen(root, "OnGameRestartRequest")->OnRaiseEmpty.AddPersistent(mover, &KnifeMover::OnrestartRequest);
  return root;
}

}  // namespace content
