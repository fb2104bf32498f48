/*
 * Turns contacts into cuts, sticks, knock-backs or death. The blade calls CheckCut and then
 * ReportCut for a newly touched object, and ExitedColiders once it is clear; the solid body comes
 * in through OnCollisionEnter. These paths share cutReported, safeSpotTouched and ignoreCollision,
 * which decide whether a plain safe spot can catch the knife and whether a solid hit throws it
 * back. StackRun runs beside them as a coroutine and follows quick series of cuts.
 */
#include "game/knife/KnifeCollisionChecker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshFilter.h"
#include "engine/slice/Slicer.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/ITargetable.h"
#include "game/knife/KnifeMover.h"
#include "game/knife/KnifeStopper.h"
#include "game/knife/KnifeTarget.h"
#include "game/knife/SafePointReached.h"
#include "game/knife/SlabHandler.h"
#include "game/presentation/CallHaptic.h"
#include "game/util/ExtensionMethods.h"
#include "game/util/Taggable.h"

using engine::Vector3;

namespace {
// Coins for reaching a checkpoint the knife has not stood on before.
constexpr int kCheckpointBonus = 100;

void HapticMedium() {
  if (CallHaptic::aInstance) CallHaptic::aInstance->HapticMedium();
}

// A Taggable on the object or any parent carrying the tag.
bool ParentsHaveTag(engine::GameObject& go, std::string_view tag) {
  // Climbs to the root, so one Taggable on a chunk covers all the targets inside it.
  for (engine::Transform* t = &go.transform(); t; t = t->parent())
    for (Taggable* tg : t->gameObject().GetComponents<Taggable>())
      if (tg->CompareMyTag(tag)) return true;
  return false;
}
}  // namespace

void KnifeCollisionChecker::OnEnable() {
  Listen(engine::Input::Instance().onFingerDown, [this](const engine::Finger&) { CutReportOff(); });
}

void KnifeCollisionChecker::Start() {
  Require(myRigid, "myRigid");
  // Both flags start set, so a solid contact can't knock the knife back before a tap or a cleared
  // blade resets them.
  cutReported = true;
  safeSpotTouched = true;
  stopper = GetComponent<KnifeStopper>();
  mover = GetComponent<KnifeMover>();
}

void KnifeCollisionChecker::OnDisable() {
  // The finger-down subscription is owned and goes with the disable.
}

void KnifeCollisionChecker::FixedUpdate() {
  if (!myrigid || myrigid->isKinematic()) return;
  // velocityClamp must be set: at its default of 0 this would hold the knife still.
  myrigid->SetVelocity(Vector3::ClampMagnitude(myrigid->velocity(), velocityClamp));
}

bool KnifeCollisionChecker::IsGameOver() const { return gameOver && gameOver->MyValue(); }

void KnifeCollisionChecker::CutReportOff() {
  Invoke("IgnoreOff", 0.2f, [this] { ignoreCollision = false; });
  cutReported = false;
  safeSpotTouched = false;
  // While this holds, a plain safe spot can't catch the knife and solid contacts don't knock it
  // back, but the finish and deadly ground still act.
  ignoreCollision = true;
}

void KnifeCollisionChecker::ExitedColiders() {
  cutReported = false;
  safeSpotTouched = false;
}

void KnifeCollisionChecker::ResetDrag() {
  if (myrigid) myrigid->SetAngularDrag(0.5f);
  cutCounter = 0;
}

void KnifeCollisionChecker::CheckCut(engine::Collider& colision) {
  engine::GameObject& target = colision.gameObject();
  if (IsGameOver() || !target.CompareTag("KnifeTarget")) return;

  if (ParentsHaveTag(target, "VerticalityChunk") || ParentsHaveTag(target, "MiniVerticality")) {
    onCUtReporter = cutReportercheckingTime;
    cutCounter += 1;
    // A running StackRun picks up the refilled timer by itself; a second one would drain it twice
    // as fast.
    if (!OnCutLerperWOrking) StartCoroutine(StackRun());
  }
  cutReported = true;
  // Without its tag the object can't be cut again, which matters for a NoCutSeparate target, since
  // it is hit but stays whole.
  target.SetTag("Untagged");

  if (auto* targetable = dynamic_cast<ITargetable*>(target.GetComponent<KnifeTarget>())) {
    Taggable* own = target.GetComponent<Taggable>();
    if (own && own->CompareMyTag("NoCutSeparate")) {
      targetable->Hit();
    } else {
      std::shared_ptr<engine::Material> mat = targetable->GetMat();
      targetable->Hit();
      Slice(target, colision, mat ? mat : capMaterial);
    }
  }
  HapticMedium();
}

void KnifeCollisionChecker::Slice(engine::GameObject& target, engine::Collider& touched,
                                  std::shared_ptr<engine::Material> mat) {
  const Vector3 knifePos = transform().position();
  const Vector3 closest = touched.ClosestPoint(knifePos);
  // The cutting plane passes through the touched point nearest the knife, with the knife's right
  // axis as its normal, so it contains the blade's up and forward directions.
  const Vector3 normal = transform().right();
  const std::vector<engine::GameObject*> pieces = engine::Slicer::Slice(target, closest, normal, mat);
  // With no pieces the target stays in the scene; only a successful cut destroys it.
  if (pieces.empty()) return;
  const int layer = ExtensionMethods::GetSelectedLayer(layerTOChange);
  const bool bonus = bonusLevelActive && bonusLevelActive->MyValue();
  for (engine::GameObject* piece : pieces) {
    auto* body = piece->GetComponent<engine::Rigidbody>();
    if (!body) body = piece->AddComponent<engine::Rigidbody>();
    body->SetMass(50);
    if (bonus && !piece->GetComponent<KnifeTarget>()) piece->AddComponent<KnifeTarget>();
    if (auto* filter = piece->GetComponent<engine::MeshFilter>())
      piece->AddComponent<engine::MeshCollider>(filter->sharedMesh());
    if (useExplosion) {
      body->AddExplosionForce(explosionForce, piece->transform().position(), 100, 0,
                              engine::ForceMode::VelocityChange);
    } else {
      // The push runs from the knife to the cut point and grows with their distance: 0.5 units at
      // a force of 10 gives an impulse of 5.
      body->AddForce((closest - knifePos) * explosionForce, engine::ForceMode::Impulse);
    }
    if (layer >= 0) piece->SetLayer(layer);
    if (pieceLifetime > 0) engine::Destroy(piece, pieceLifetime);
  }
  // The uncut object gives way to its pieces.
  engine::Destroy(&target);
}

// Lasts until cutReportercheckingTime has passed with no new cut in a tagged chunk. With 0.1 s,
// cuts 0.06 s apart keep it alive. The fifth cut calls the mover's OnCutting once, and the end of
// the series calls CuttingOverContinueRotation if the count is still above 4; ResetDrag can zero
// the count before that.
engine::Routine KnifeCollisionChecker::StackRun() {
  OnCutLerperWOrking = true;
  bool stopGiven = false;
  while (onCUtReporter > 0) {
    onCUtReporter -= engine::Time::deltaTime();
    if (cutCounter > 4 && !stopGiven) {
      stopGiven = true;
      if (mover) mover->OnCutting();
    }
    co_await engine::NextFrame{};
  }
  if (myrigid) myrigid->SetAngularDrag(0.5f);
  if (cutCounter > 4 && mover) mover->CuttingOverContinueRotation();
  cutCounter = 0;
  OnCutLerperWOrking = false;
}

void KnifeCollisionChecker::Stick() {
  safeSpotTouched = true;
  if (stopper) stopper->StopKnife();
  if (myRigid) myRigid->SetIsKinematic(true);
  HapticMedium();
}

void KnifeCollisionChecker::ReportCut(engine::Collider& collision) {
  if (IsGameOver()) return;
  engine::GameObject& other = collision.gameObject();
  if (other.CompareTag("SafeSpot") && !safeSpotTouched && !ignoreCollision) {
    Stick();
    auto* point = other.GetComponentInParent<SafePointReached>();
    // Only the latest spot is remembered, so sticking to the same one twice in a row pays 100
    // once.
    if (point && other.GetInstanceID() != lastCheckPointid) {
      lastCheckPointid = other.GetInstanceID();
      point->OnCheckPointReached();
      const Vector3 knifePos = transform().position();
      // A new checkpoint pays its bonus like any custom-scored cut.
      if (auto* g = DataSystem::GlobalEventHolder::_aInstance()) {
        if (g->OnCheckPointReached) g->OnCheckPointReached->RaiseVector3(knifePos);
        if (g->OnTargetCutCustomScore) g->OnTargetCutCustomScore->RaiseIntVector3(kCheckpointBonus, knifePos);
      }
    }
  } else if (other.CompareTag("SafeSpot_Finish")) {
    // The finish ignores the contact flags, so it catches the knife even just after a tap, and it
    // pays no bonus.
    Stick();
    if (auto* point = other.GetComponentInParent<SafePointReached>()) point->OnCheckPointReached();
  } else if (other.CompareTag("Ground_Death")) {
    Die();
    return;
  } else {
    return;
  }
  // Reached only after a stick, as the other branches have returned.
  if (auto* slab = other.GetComponent<SlabHandler>()) slab->SlabHit();
  OnSafeSpotStab.Invoke();
}

void KnifeCollisionChecker::OnCollisionEnter(const engine::Collision& c) {
  if (c.gameObject) Reportcollision(*c.gameObject);
}

void KnifeCollisionChecker::Reportcollision(engine::GameObject& other) {
  if (IsGameOver()) return;
  if (other.CompareTag("Ground_Death")) {
    Die();
    return;
  }
  // Any one of these flags suppresses the knock-back, so brushing a solid body during a cut, a
  // stick or the start of a jump doesn't throw the knife.
  if (cutReported || safeSpotTouched || ignoreCollision) return;
  const float now = engine::Time::time();
  if (now <= nextKnock) return;
  // A knock at 2.0 s with a timer of 0.4 bars the next one until after 2.4 s.
  nextKnock = now + knockBackTimer;
  const float a = knockBackAngle * engine::Mathf::Deg2Rad;
  // Replaces the velocity instead of adding to it, aiming up and back along z: 60 degrees at speed
  // 10 gives about (0, 8.66, -5).
  if (myrigid) myrigid->SetVelocity(Vector3{0, std::sin(a), -std::cos(a)} * knockBackSpeed);
  // Once X5Reached is set the shared event stays silent, but the wired responses below still run.
  if (!(X5Reached && X5Reached->MyValue()) && OnKnockedBack) OnKnockedBack->RaiseEmpty();
  OnKnifeKnockBack.Invoke();
  HapticMedium();
}

void KnifeCollisionChecker::Die() {
  // Set before any listener runs, so a contact arriving meanwhile is dropped by IsGameOver.
  if (gameOver) gameOver->SetMyValue(true);
  // Frees the body on all axes; CheckPointRestart puts the flight constraints back when the knife
  // returns.
  if (myRigid) myRigid->SetConstraints(engine::None);
  if (OnGameRestartRequest) OnGameRestartRequest->RaiseEmpty();
  OnKnifeDied.Invoke();
  if (CallHaptic::aInstance) CallHaptic::aInstance->HapticFail();
}
