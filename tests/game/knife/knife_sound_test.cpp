/*
 * Invokes a knife's jump, knock-back, death and stab events by hand and collects the ids that
 * arrive on the shared sound request. The subscription writes into a local list, which is compared
 * as a whole, so order and repeats both count.
 */
#include "engine/core/AssetDatabase.h"
#include "game/data/GameEvent.h"
#include "game/knife/KnifeSound.h"
#include "game/presentation/PlaySound.h"
#include "tests/game/knife/KnifeFixture.h"

namespace knife_test {
namespace {

TEST_F(KnifeFixture, KnifeSoundsByEventAndOncePerEnable) {
  engine::AssetDatabase::Instance().Register<DataSystem::GameEvent>(PlaySound::kRequestPath);
  auto* request = engine::AssetDatabase::Instance().Get<DataSystem::GameEvent>(PlaySound::kRequestPath);
  std::vector<int> ids;
  engine::Subscription heard = request->OnRaiseInt.Subscribe([&ids](int id) { ids.push_back(id); });

  Knife k = MakeKnife();
  auto* sound = k.root->AddComponent<KnifeSound>();
  // The names are looked up per event: a jump uses OnSwoosh, a safe-spot stab uses OnHitGround, so
  // the four calls below give 0, 3, 4, 2.
  sound->myIndexes = {{"OnSwoosh", 0}, {"OnKnockBack", 3}, {"OnDie", 4}, {"OnHitGround", 2}};
  k.root->AddComponent<PlaySound>();
  Frame();
  k.mover->OnKnifeJump.Invoke();
  k.checker->OnKnifeKnockBack.Invoke();
  k.checker->OnKnifeDied.Invoke();
  k.checker->OnSafeSpotStab.Invoke();
  EXPECT_EQ(ids, (std::vector<int>{0, 3, 4, 2}));

  sound->SetEnabled(false);
  // A listener left over from the first enable would make the next jump give 0, 0.
  sound->SetEnabled(true);
  ids.clear();
  k.mover->OnKnifeJump.Invoke();
  EXPECT_EQ(ids, std::vector<int>{0}) << "enabled twice, the flip still plays once";
  sound->SetEnabled(false);
  ids.clear();
  k.mover->OnKnifeJump.Invoke();
  EXPECT_TRUE(ids.empty()) << "a disabled knife sound is silent";
}

}  // namespace
}  // namespace knife_test
