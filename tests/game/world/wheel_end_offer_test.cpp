// The prize wheel's wait after the knife sticks: the offer shows a moment later, only
// going on wins the level (once), and a granted extra throw that misses is caught as a
// win instead of falling into the death volume.
#include <gtest/gtest.h>

#include "engine/physics/Shapes.h"
#include "game/world/FinishLine.h"
#include "game/world/WheelEndOffer.h"
#include "tests/game/knife/KnifeFixture.h"

namespace knife_test {
namespace {

using engine::GameObject;

// Wires a knife, the finish line, the death volume, the panel and the catching trigger around one
// WheelEndOffer, and counts success events in wins.
class WheelEndOfferTest : public KnifeFixture {
 protected:
  WheelEndOfferTest() {
    // Stays open for the whole constructor, so the offer's references are in place before its
    // scope ends.
    engine::Runtime::BuildScope scope;
    holder = MakeHolder();
    holder->OnGameSuccess = Make<DataSystem::GameEvent>("OnGameSuccess");
    success_ = holder->OnGameSuccess->OnRaiseEmpty.Subscribe([this] { ++wins; });
    knife = MakeKnife();
    line = GameObject::Create("wheel")->AddComponent<FinishLine>();
    death = GameObject::Create("WheelMiss");
    panel = GameObject::Create("ExtraThrowPanel");
    GameObject* catcher = GameObject::Create("WheelMissCatch");
    catchCollider = catcher->AddComponent<engine::BoxCollider>(engine::Vector3{8, 8, 1});
    catchCollider->SetIsTrigger(true);
    offer = catcher->AddComponent<WheelEndOffer>();
    offer->panel = engine::Ref<GameObject>(panel);
    offer->finishLine = line;
    offer->missDeath = engine::Ref<GameObject>(death);
  }

  // Passed straight to OnTriggerEnter, so the tests need no physics contact.
  engine::Collider& KnifeCollider() { return *knife.root->GetComponent<engine::Collider>(); }

  DataSystem::GlobalEventHolder* holder = nullptr;
  Knife knife;
  FinishLine* line = nullptr;
  GameObject* death = nullptr;
  GameObject* panel = nullptr;
  engine::BoxCollider* catchCollider = nullptr;
  WheelEndOffer* offer = nullptr;
  int wins = 0;
  // Declared after wins, so it is destroyed before the counter its listener writes to.
  engine::Subscription success_;
};

TEST_F(WheelEndOfferTest, OfferFollowsTheStickAndOnlyGoingOnWinsOnce) {
  Frame();
  EXPECT_FALSE(panel->activeSelf());
  offer->OnKnifeStuck();
  // The two runs bracket the delay: the panel is still hidden at 0.2 s and must be showing by 0.5
  // s.
  Run(0.2f);
  EXPECT_FALSE(panel->activeSelf()) << "the segment's blink shows first";
  Run(0.3f);
  EXPECT_TRUE(panel->activeSelf());
  Run(3);
  EXPECT_EQ(wins, 0) << "the wheel waits for the player";
  offer->Continue();
  // The second call stands for a double tap; it must not raise a second success.
  offer->Continue();
  EXPECT_FALSE(panel->activeSelf());
  Run(1);
  EXPECT_EQ(wins, 1);
}

TEST_F(WheelEndOfferTest, GrantedThrowThatMissesIsCaughtAndAMissBeforeIsNot) {
  Frame();
  offer->OnKnifeStuck();
  Run(0.5f);
  EXPECT_FALSE(catchCollider->enabled());
  EXPECT_TRUE(death->activeSelf());
  // Calling the handler directly bypasses the disabled collider, so the offer itself has to ignore
  // a miss while no throw is granted.
  offer->OnTriggerEnter(KnifeCollider());
  Run(1);
  EXPECT_EQ(wins, 0) << "no throw was granted: a miss is the death volume's";

  // The grant swaps the two volumes: the catcher goes on and the death object off, so a miss meets
  // only the catcher.
  offer->OnExtraThrowGranted();
  EXPECT_FALSE(panel->activeSelf()) << "the offer steps aside for the throw";
  EXPECT_TRUE(catchCollider->enabled());
  EXPECT_FALSE(death->activeSelf());
  offer->OnTriggerEnter(KnifeCollider());
  Run(1);
  EXPECT_EQ(wins, 1) << "the level ends on what the first throw won";
}

TEST_F(WheelEndOfferTest, StickAfterTheGrantOffersTheWayOnAgainAndStopsCatching) {
  Frame();
  offer->OnKnifeStuck();
  Run(0.5f);
  offer->OnExtraThrowGranted();
  // A repeated grant must leave the state as it was, so the stick below can still undo the swap.
  offer->OnExtraThrowGranted();
  offer->OnKnifeStuck();
  EXPECT_FALSE(catchCollider->enabled());
  EXPECT_TRUE(death->activeSelf());
  Run(0.5f);
  EXPECT_TRUE(panel->activeSelf());
  // The grant stays recorded after the stick, although the volumes are back in their earlier
  // state.
  EXPECT_TRUE(offer->extraThrowGranted());
  EXPECT_EQ(wins, 0);
}

}  // namespace
}  // namespace knife_test
