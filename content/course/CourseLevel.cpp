/*
 * Assembles the running level around the knife: score keeping, checkpoint restarts, the switch
 * that puts a run in play, haptics and the following camera. The parts don't refer to each other
 * directly; they share value assets and events looked up by name, so a string here must match the
 * one used in the knife's wiring. The knife is built first because the camera needs it as its
 * target. The course pieces themselves are not made here.
 */
#include "content/Wiring.h"
#include "content/course/KnifePrefab.h"
#include "content/course/TestCourse.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"
#include "game/knife/CheckPointRestart.h"
#include "game/presentation/CallHaptic.h"
#include "game/score/ScoreManager.h"
#include "game/world/CourseCamera.h"

namespace content {

using engine::GameObject;

namespace {

// Points the manager at the shared values by asset name, then binds its handlers to the global
// events. InGameScore and BonusLevelActive are also handed to the knife's components, so both
// sides work on the same assets.
void BuildScoreManager() {
  GameObject* go = GameObject::Create("ScoreManager");
  auto* sm = go->AddComponent<QuilloManagers::ScoreManager>();
  sm->mainScore = Int("MainScore");
  sm->inGameScore = Int("InGameScore");
  sm->challengeScore = Int("ChallengeScore");
  sm->extraScore = Int("ExtraScore");
  // The asset name differs from the field name here, so a search for one does not find the other.
  sm->OnPopupValueRequest = Event("OnPopValueRequest");
  sm->OnDoFeedback = Event("OnDoFeedback");
  sm->currentCUts = Int("CurrentCuts");
  sm->multiplier = Int("Multiplier");
  sm->bonusLevelActive = Bool("BonusLevelActive");
  using QuilloManagers::ScoreManager;
  Listen(go, "OnTargetCutPositionMultiplierScenario")
      ->OnRaiseVector3.AddPersistent(sm, &ScoreManager::OnTargetCutPositionMultiplierScenario);
  Listen(go, "OnTargetCutCustomScore")
      ->OnRaiseIntVector3.AddPersistent(sm, &ScoreManager::OnTargetCutCustomScore);
  // A won level pays at least the minimum reward.
  Listen(go, "OnGameSuccess")->OnRaiseEmpty.AddPersistent(sm, &ScoreManager::MinimumReward);
  Listen(go, "OnDoubleMoneyPlayed")->OnRaiseEmpty.AddPersistent(sm, &ScoreManager::DoubleTheScore);
}

// Checkpoint events carry a position to this component, and a restart request calls it back to
// that checkpoint. The knife's mover listens to the same restart event, so one request reaches
// both.
void BuildCheckPointRestart() {
  GameObject* go = GameObject::Create("CheckPointRestart");
  auto* restart = go->AddComponent<CheckPointRestart>();
  restart->useRewardAdds = Bool("UseRewardAdds");
  restart->OnGameFailed = Event("OnGameFailed");
  restart->gameOver = Bool("GameOver");
  restart->OnExtraLifeRequest = Event("OnExtraLifeRequest");
  Listen(go, "OnCheckPointReached")
      ->OnRaiseVector3.AddPersistent(restart, &CheckPointRestart::OnCheckPointReached);
  Listen(go, "OnGameRestartRequest")
      ->OnRaiseEmpty.AddPersistent(restart, &CheckPointRestart::RestartTOCheckPoint);
}

// The run is in play from the moment the initialisation chain completes (the start tap).
void BuildRunSwitch() {
  // GameOver is cleared before GameStarted is set, so going from a lost run to a new one never
  // shows both flags true. The values are looked up when the event fires, and a missing one is
  // skipped.
  GameObject* go = GameObject::Create("RunSwitch");
  Listen(go, "OnGameInitialized")->OnRaiseEmpty.AddPersistent([] {
    if (auto* over = Bool("GameOver")) over->SetMyValue(false);
    if (auto* started = Bool("GameStarted")) started->SetMyValue(true);
  });
}

}  // namespace

// A null camera is allowed and gets a tagged replacement. An existing CourseCamera is reused and
// simply pointed at the new knife, but the managers are created anew on each call, so call this
// once per level.
void BuildLevelObjects(GameObject* knife, GameObject* camera) {
  engine::Runtime::BuildScope scope;
  BuildScoreManager();
  GameObject::Create("CallHaptic")->AddComponent<CallHaptic>()->vibrationON = Bool("VibrationOn");
  BuildCheckPointRestart();
  BuildRunSwitch();

  if (!camera) {
    camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
  }
  auto* follow = camera->GetComponent<CourseCamera>();
  if (!follow) follow = camera->AddComponent<CourseCamera>();
  follow->target = knife;
}

GameObject* BuildCourseLevel() {
  engine::Runtime::BuildScope scope;
  // The scene's stand-in floor gives way to the course (placed by the level world).
  if (GameObject* floor = GameObject::Find("Floor")) engine::DestroyImmediate(floor);
  GameObject* knife = BuildKnife({0, 0, 0});
  // Find may come back with nothing, in which case BuildLevelObjects makes the camera.
  BuildLevelObjects(knife, GameObject::Find("Main Camera"));
  return knife;
}

}  // namespace content
