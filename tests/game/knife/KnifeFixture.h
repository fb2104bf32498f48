#pragma once
// A bare knife for the knife's own tests: root with a gravity-free body, the mover, the
// stopper and the collision checker wired to a game-over flag the fixture owns, a rotor
// child whose up axis is the blade's. Assets are owned here and outlive the runtime
// (scene objects still read them while they are torn down).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/KnifeMover.h"
#include "game/knife/KnifeStopper.h"
#include "game/util/Taggable.h"
#include "game/util/TagsHolder.h"
#include "tests/support/OwnedAssets.h"

namespace knife_test {

struct Knife {
  engine::GameObject* root = nullptr;
  engine::Transform* rotor = nullptr;
  engine::Rigidbody* body = nullptr;
  KnifeMover* mover = nullptr;
  KnifeStopper* stopper = nullptr;
  KnifeCollisionChecker* checker = nullptr;
};

class KnifeFixture : public ::testing::Test {
 protected:
  KnifeFixture() {
    engine::PlayerPrefs::DeleteAll();
    GlobalDate::ResetForProcess();
    gameOver = Make<DataSystem::BoolValue>("GameOver");
    tags = Make<TagsHolder>("CourseTags");
    tags->tags = {"VerticalityChunk", "MiniVerticality", "NoCutSeparate"};
  }
  ~KnifeFixture() override {
    rt.reset();
    GlobalDate::ResetForProcess();
    engine::PlayerPrefs::DeleteAll();
  }

  template <class T>
  T* Make(const std::string& name) {
    return owned_.Make<T>(name);
  }

  Knife MakeKnife(engine::Vector3 at = {}) {
    engine::Runtime::BuildScope scope;
    Knife k;
    k.root = engine::GameObject::Create("Knife");
    k.root->SetTag("Player");
    k.root->transform().SetPosition(at);
    k.root->AddComponent<engine::BoxCollider>(engine::Vector3{0.2f, 1, 0.1f});
    k.body = k.root->AddComponent<engine::Rigidbody>();
    k.body->SetUseGravity(false);
    k.rotor = &engine::GameObject::Create("Rotor", &k.root->transform())->transform();
    k.mover = k.root->AddComponent<KnifeMover>();
    k.mover->myRigid = k.body;
    k.mover->rotor = k.rotor;
    k.mover->gameover = gameOver;
    k.mover->jumpForce = 10;
    k.stopper = k.root->AddComponent<KnifeStopper>();
    k.stopper->GameOver = gameOver;
    k.checker = k.root->AddComponent<KnifeCollisionChecker>();
    k.checker->myRigid = k.checker->myrigid = k.body;
    k.checker->gameOver = gameOver;
    k.checker->velocityClamp = 100;
    return k;
  }

  // An object with the given custom tags (names from the fixture's tag list).
  void Tag(engine::GameObject* go, std::vector<int> indices) {
    auto* t = go->AddComponent<Taggable>();
    t->tHolder = tags;
    t->selectedTags = std::move(indices);
  }
  static constexpr int kVerticalityChunk = 0, kNoCutSeparate = 2;

  // A global event holder with the cut, checkpoint and registration events wired.
  DataSystem::GlobalEventHolder* MakeHolder() {
    auto* h = engine::GameObject::Create("GlobalEventHolder")->AddComponent<DataSystem::GlobalEventHolder>();
    h->OnTargetCut = Make<DataSystem::GameEvent>("OnTargetCut");
    h->OnTargetCutPositionMultiplierScenario =
        Make<DataSystem::GameEvent>("OnTargetCutPositionMultiplierScenario");
    h->OnCheckPointReached = Make<DataSystem::GameEvent>("OnCheckPointReached");
    h->OnItargetableRaise = Make<DataSystem::GameEvent>("OnItargetableRaise");
    return h;
  }

  void Frame(float dt = 1 / 60.f) { rt->Frame(dt); }
  void Run(float s) { rt->Run(s); }

  OwnedAssets owned_;
  DataSystem::BoolValue* gameOver = nullptr;
  TagsHolder* tags = nullptr;
  std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
};

}  // namespace knife_test
