#include "content/course/CourseCamera.h"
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

namespace content {

using engine::GameObject;

namespace {

engine::AssetDatabase& Db() { return engine::AssetDatabase::Instance(); }
DataSystem::BoolValue* Bool(const char* n) { return Db().Get<DataSystem::BoolValue>(n); }
DataSystem::IntValue* Int(const char* n) { return Db().Get<DataSystem::IntValue>(n); }
DataSystem::GameEvent* Event(const char* n) { return Db().Get<DataSystem::GameEvent>(n); }

DataSystem::GameEventListeners* Listen(GameObject* on, const char* event) {
  auto* l = on->AddComponent<DataSystem::GameEventListeners>();
  l->Event = Event(event);
  return l;
}

void BuildScoreManager() {
  GameObject* go = GameObject::Create("ScoreManager");
  auto* sm = go->AddComponent<QuilloManagers::ScoreManager>();
  sm->mainScore = Int("MainScore");
  sm->inGameScore = Int("InGameScore");
  sm->challengeScore = Int("ChallengeScore");
  sm->extraScore = Int("ExtraScore");
  sm->OnPopupValueRequest = Event("OnPopValueRequest");
  sm->OnDoFeedback = Event("OnDoFeedback");
  sm->currentCUts = Int("CurrentCuts");
  sm->multiplier = Int("Multiplier");
  sm->bonusLevelActive = Bool("BonusLevelActive");
  engine::Ref<QuilloManagers::ScoreManager> ref(sm);
  Listen(go, "OnTargetCutPositionMultiplierScenario")->OnRaiseVector3.AddPersistent([ref](engine::Vector3 p) {
    if (ref) ref->OnTargetCutPositionMultiplierScenario(p);
  });
  Listen(go, "OnTargetCutCustomScore")->OnRaiseIntVector3.AddPersistent([ref](int score, engine::Vector3 p) {
    if (ref) ref->OnTargetCutCustomScore(score, p);
  });
  // A won level pays at least the minimum reward.
  Listen(go, "OnGameSuccess")->OnRaiseEmpty.AddPersistent([ref] {
    if (ref) ref->MinimumReward();
  });
  Listen(go, "OnDoubleMoneyPlayed")->OnRaiseEmpty.AddPersistent([ref] {
    if (ref) ref->DoubleTheScore();
  });
}

void BuildCheckPointRestart() {
  GameObject* go = GameObject::Create("CheckPointRestart");
  auto* restart = go->AddComponent<CheckPointRestart>();
  restart->useRewardAdds = Bool("UseRewardAdds");
  restart->OnGameFailed = Event("OnGameFailed");
  restart->gameOver = Bool("GameOver");
  restart->OnExtraLifeRequest = Event("OnExtraLifeRequest");
  engine::Ref<CheckPointRestart> ref(restart);
  Listen(go, "OnCheckPointReached")->OnRaiseVector3.AddPersistent([ref](engine::Vector3 p) {
    if (ref) ref->OnCheckPointReached(p);
  });
  Listen(go, "OnGameRestartRequest")->OnRaiseEmpty.AddPersistent([ref] {
    if (ref) ref->RestartTOCheckPoint();
  });
}

// The run is in play from the moment the initialisation chain completes (the start tap).
void BuildRunSwitch() {
  GameObject* go = GameObject::Create("RunSwitch");
  Listen(go, "OnGameInitialized")->OnRaiseEmpty.AddPersistent([] {
    if (auto* over = Bool("GameOver")) over->SetMyValue(false);
    if (auto* started = Bool("GameStarted")) started->SetMyValue(true);
  });
}

}  // namespace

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
  auto* follow = camera->GetComponent<course::CourseCamera>();
  if (!follow) follow = camera->AddComponent<course::CourseCamera>();
  follow->target = knife;
}

GameObject* BuildCourseLevel() {
  engine::Runtime::BuildScope scope;
  // The scene's stand-in floor gives way to the course.
  if (GameObject* floor = GameObject::Find("Floor")) engine::DestroyImmediate(floor);
  const CourseLayout layout = BuildTestCourse();
  GameObject* knife = BuildKnife(layout.knifeStart);
  BuildLevelObjects(knife, GameObject::Find("Main Camera"));
  return knife;
}

}  // namespace content
