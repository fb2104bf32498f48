#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "game/knife/KnifeTarget.h"

namespace {

TEST(KnifeTargetEffect, PuffOutlivesTheCutTarget) {
  engine::Runtime rt;
  engine::GameObject* target = engine::GameObject::Create("Target");
  auto* hit = target->AddComponent<KnifeTarget>();
  engine::GameObject* puff = engine::GameObject::Create("CutPuff", &target->transform());
  auto* ps = puff->AddComponent<engine::ParticleSystem>();
  ps->lifetime = 0.5f;
  rt.Frame(1 / 60.f);  // Start finds the effect

  hit->Hit();
  hit->Hit();  // a second hit does nothing
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_EQ(puff->transform().parent(), nullptr);
  engine::Ref<engine::GameObject> puffRef(puff);
  engine::Destroy(target);
  rt.Run(0.3f);
  EXPECT_TRUE(puffRef) << "the burst keeps playing after the target is gone";
  rt.Run(1.0f);
  EXPECT_FALSE(puffRef) << "and is cleaned up after its lifetime";
}

}  // namespace
