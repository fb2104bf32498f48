#pragma once
// Decides what a knife contact does. The blade's trigger (BladeCutTriggerReporter) reports
// each newly touched object: targets are sliced and scored, safe spots stick the knife,
// deadly ground kills it. The solid body's contacts knock the knife back.
//
// Contact flags: after a finger-down `ignoreCollision` holds for 0.2 s and the other two
// clear; a cut sets `cutReported` until the blade has been out of all triggers for 0.1 s;
// a stick sets `safeSpotTouched` until the next tap. Once the game-over flag is set no
// contact has any effect.
//
// Editor wiring: the events, capMaterial, myRigid/myrigid, layerTOChange, gameOver,
// bonusLevelActive, X5Reached and the cut/knock-back tuning below.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class Rigidbody;
}  // namespace engine
namespace DataSystem {
class BoolValue;
class GameEvent;
}  // namespace DataSystem
class KnifeStopper;
class KnifeMover;

class KnifeCollisionChecker : public engine::Component {
 public:
  DataSystem::GameEvent* OnGameRestartRequest = nullptr;
  DataSystem::GameEvent* OnKnockedBack = nullptr;
  engine::ResponseList<> OnKnifeKnockBack;
  engine::ResponseList<> OnKnifeDied;
  engine::ResponseList<> OnSafeSpotStab;
  std::shared_ptr<engine::Material> capMaterial;
  engine::Rigidbody* myRigid = nullptr;
  engine::Rigidbody* myrigid = nullptr;
  uint32_t layerTOChange = 0;
  // Cut force settings.
  float explosionForce = 0;
  bool useExplosion = true;
  float knockBackSpeed = 0;
  float knockBackAngle = 0;
  DataSystem::BoolValue* gameOver = nullptr;
  float cutReportercheckingTime = 0.1f;
  float knockBackTimer = 0.4f;
  float velocityClamp = 0;
  // Seconds a cut piece stays in the scene (0: for good); pieces falling away past the
  // camera are no use to the player and only cost physics.
  float pieceLifetime = 0;
  DataSystem::BoolValue* bonusLevelActive = nullptr;
  DataSystem::BoolValue* X5Reached = nullptr;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void FixedUpdate();

  void CheckCut(engine::Collider& colision);
  void ReportCut(engine::Collider& collision);
  void Reportcollision(engine::GameObject& other);
  void Die();
  void ExitedColiders();
  void CutReportOff();
  void ResetDrag();

  // Solid body contacts reach the knife's root as collision callbacks.
  void OnCollisionEnter(const engine::Collision& c) override;

  // Read-only views for tools and tests.
  bool CutReported() const { return cutReported; }
  bool SafeSpotTouched() const { return safeSpotTouched; }
  bool IgnoreCollision() const { return ignoreCollision; }
  int CutCounter() const { return cutCounter; }

 private:
  bool IsGameOver() const;
  void Stick();
  void Slice(engine::GameObject& target, engine::Collider& touched, std::shared_ptr<engine::Material> mat);
  engine::Routine StackRun();

  KnifeStopper* stopper = nullptr;
  KnifeMover* mover = nullptr;
  bool cutReported = true;
  bool safeSpotTouched = true;
  bool ignoreCollision = false;
  float nextKnock = 0;
  int cutCounter = 0;
  float onCUtReporter = 0;
  bool OnCutLerperWOrking = false;
  int64_t lastCheckPointid = 0;
};
