/*
 * Checks what a knife target does when it is hit: the particle puff it takes from a pool and the
 * sound ids it requests. Both tests build targets in a live runtime, run one frame so that Start
 * has happened, and then call Hit directly. The fixture gathers requested ids through a
 * subscription to the shared request event, while the pool stub records what it was asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameEvent.h"
#include "game/data/IPooler.h"
#include "game/knife/KnifeTarget.h"
#include "game/presentation/ParticleWorker.h"
#include "game/presentation/PlaySound.h"
#include "game/presentation/PlaySoundClip.h"

namespace {

// One pooled copy of the puff, handed out every time.
class OnePuffPool : public engine::Component, public GameLogic::IPooler {
 public:
  engine::GameObject* copy = nullptr;
  int requests = 0, lastIndex = -1;
  engine::GameObject* GetObjectFromPool(int objectIndex) override {
    ++requests;
    lastIndex = objectIndex;
    return copy;
  }
};

class KnifeTargetEffect : public ::testing::Test {
 protected:
  KnifeTargetEffect() {
    engine::AssetDatabase::Instance().Register<DataSystem::GameEvent>(PlaySound::kRequestPath);
    request = engine::AssetDatabase::Instance().Get<DataSystem::GameEvent>(PlaySound::kRequestPath);
    // The lambda holds this fixture's address, so the subscription is kept as a member beside the
    // list it fills.
    heard = request->OnRaiseInt.Subscribe([this](int id) { ids.push_back(id); });
  }
  engine::Runtime rt;
  DataSystem::GameEvent* request = nullptr;
  engine::Subscription heard;
  std::vector<int> ids;
};

TEST_F(KnifeTargetEffect, PooledPuffPlaysWhereTheTargetWasAndOutlivesIt) {
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<OnePuffPool>();
  pool->copy = engine::GameObject::Create("CutPuff");
  auto* ps = pool->copy->AddComponent<engine::ParticleSystem>();
  // Starting switched off makes the later active check meaningful: the hit has to switch the copy
  // on.
  pool->copy->SetActive(false);

  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({0, 1, 5});
  auto* hit = target->AddComponent<KnifeTarget>();
  target->AddComponent<ParticleWorker>()->selectedid = 3;
  rt.Frame(1 / 60.f);  // Start finds the effect

  hit->Hit();
  hit->Hit();  // a second hit does nothing
  EXPECT_EQ(pool->requests, 1);
  EXPECT_EQ(pool->lastIndex, 3);
  EXPECT_TRUE(pool->copy->activeSelf());
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_FLOAT_EQ(pool->copy->transform().position().z, 5);
  // Taken before the target is destroyed, so the reference can show whether the puff went with it.
  engine::Ref<engine::GameObject> puff(pool->copy);
  engine::Destroy(target);
  rt.Run(0.3f);
  EXPECT_TRUE(puff) << "the pooled copy is not the target's";
}

TEST_F(KnifeTargetEffect, CutSoundByMode) {
  struct Case {
    const char* name;
    bool useNewSound, playDefault, withClip;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"new mode plays one of its sounds", true, false, false, {7}},
      {"new mode with the default sound", true, true, false, {4}},
      {"old mode plays its clip", false, false, true, {9}},
      {"old mode without a clip is silent", false, false, false, {}},
  };
  for (const Case& c : cases) {
    ids.clear();
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* t = target->AddComponent<KnifeTarget>();
    t->UseNewSound = c.useNewSound;
    t->playDefault = c.playDefault;
    auto* ps = target->AddComponent<PlaySound>();
    // With one id in the list the choice is certain, so the first case can expect exactly 7.
    ps->selectedSoundIDs = {7};
    ps->onDefaultEventID = 4;
    if (c.withClip) target->AddComponent<PlaySoundClip>()->selectedSoundID = 9;
    rt.Frame(1 / 60.f);
    t->Hit();
    EXPECT_EQ(ids, c.expected) << c.name;
    // The target is gone at once, before the next case creates another with the same name.
    engine::DestroyImmediate(target);
  }
}

}  // namespace
