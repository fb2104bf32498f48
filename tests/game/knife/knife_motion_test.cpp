// The knife's flight: stack runs and the cutting spin, the spin control of each physics
// step, the stuck / cutting / finished states, the big weapon's kick and the cut share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "game/data/IntValue.h"
#include "game/knife/KnifeConstraints.h"
#include "game/knife/KnifeTarget.h"
#include "game/knife/PlayerWeaponChanger.h"
#include "tests/game/knife/KnifeFixture.h"

namespace knife_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Marks an expectation to be skipped. NaN is unequal even to itself, so it has to be recognised
// with isnan and not by comparison.
constexpr float kNoCheck = std::numeric_limits<float>::quiet_NaN();

class KnifeMotionTest : public KnifeFixture {};

// A run ended in flight drops the spin to the minimum of 70, one ended while stuck keeps the
// cutting rate of 120, and cuts that never make a run leave the rate alone.
TEST_F(KnifeMotionTest, StackRunEntersCuttingAtTheFifthQuickCutAndItsEndRestoresTheSpin) {
  struct Case {
    const char* name;
    int cuts;
    float gap;         // seconds between two stack cuts
    bool stickMidRun;  // the knife sticks in a safe spot while the run lasts
    bool expectCutting;
    float expectRate;  // spin rate once the run is over
    bool expectStop;
  };
  const Case cases[] = {
      {"four quick cuts", 4, 1 / 60.f, false, false, 33, false},
      {"five quick cuts", 5, 1 / 60.f, false, true, 70, false},
      {"five quick cuts, stuck before the end", 5, 1 / 60.f, true, true, 120, true},
      {"five cuts 0.15 s apart", 5, 0.15f, false, false, 33, false},
  };
  for (const Case& c : cases) {
    Knife k = MakeKnife();
    k.mover->minQuaternionRotspeed = 70;
    k.mover->onCutQuaternionRotSpeed = 120;
    GameObject* stack = GameObject::Create("Stack");
    // The custom tag goes on the parent only; the boxes carry just the KnifeTarget tag, so the
    // stack has to be recognised through their parent.
    Tag(stack, {kVerticalityChunk});
    std::vector<engine::Collider*> boxes;
    for (int i = 0; i < c.cuts; ++i) {
      GameObject* box = GameObject::Create("Box", &stack->transform());
      box->SetTag("KnifeTarget");
      box->transform().SetPosition({0, static_cast<float>(i), 0});
      boxes.push_back(box->AddComponent<engine::BoxCollider>());
      box->AddComponent<KnifeTarget>();
    }
    Frame();
    // Neither the minimum nor the cutting rate, so finding 33 at the end proves that nothing
    // touched the spin.
    k.mover->quaternionRotspeed = 33;

    bool entered = false;
    for (engine::Collider* box : boxes) {
      k.checker->CheckCut(*box);
      // A short gap is passed as a single frame of that length; the longer one goes through Run
      // instead of one oversized frame.
      if (c.gap < 0.1f)
        Frame(c.gap);
      else
        Run(c.gap);
      // Sampled after every cut and latched, so a run that began and ended again before the last
      // cut would still be noticed.
      entered = entered || k.mover->cutting;
    }
    EXPECT_EQ(entered, c.expectCutting) << c.name;
    if (c.expectCutting) {
      // Checked one short gap after the last cut, while the run still lasts.
      EXPECT_EQ(k.body->constraints(), KnifeConstraints::kCutting) << c.name << ": forward travel frozen";
      EXPECT_EQ(k.mover->quaternionRotspeed, 120) << c.name;
    }
    if (c.stickMidRun) k.mover->Stop();
    // Long enough for a run to time out, which must also bring the cut counter back to zero.
    Run(0.3f);
    EXPECT_FALSE(k.mover->cutting) << c.name;
    EXPECT_EQ(k.mover->quaternionRotspeed, c.expectRate) << c.name;
    EXPECT_EQ(k.mover->stop, c.expectStop) << c.name;
    EXPECT_EQ(k.checker->CutCounter(), 0) << c.name;
    engine::DestroyImmediate(stack);
    engine::DestroyImmediate(k.root);
  }
}

// The physics step is driven by hand so that each step's pose and rate are known exactly.
TEST_F(KnifeMotionTest, SpinRunsFreeForTheTapAngleThenSlowsTowardTheLandingWhileLeaningForward) {
  // With d the dot product of the knife's up axis and the landing direction, the expected slowed
  // rate is 40 + 360 * (1 - d) / 2. Pitch 30 gives d = -0.866 and 375.88; pitch 170 gives d =
  // 0.985 and 42.73. Past 180 degrees the knife leans backward and keeps the maximum of 500.
  struct Case {
    float pitch;  // of the knife, held still (no orientation lerp)
    float slowDownAngle;
    float expectRate;  // once the tap angle has been turned
  };
  // max 500, slow-down range 400 (up opposite the landing) to 40 (up along it).
  const Case cases[] = {
      {90, 0, 220},      // up across the landing direction: half way
      {30, 0, 375.88f},  // leaning forward, still far from down
      {170, 0, 42.73f},  // nearly along the landing direction
      {168, -12, 40},    // exactly along a landing direction tilted forward
      {270, 0, 500},     // leaning backward: free spin
      {200, 0, 500},
  };
  Knife k = MakeKnife({3, 1, 2});
  Frame();
  k.mover->maxRotationSpeed = 500;
  k.mover->maxQuaternionRotSpeed = 400;
  k.mover->minQuaternionRotspeed = 40;
  k.mover->rotationLerpSpeed = 0;
  for (const Case& c : cases) {
    k.root->transform().SetRotation(Quaternion::Euler(c.pitch, 0, 0));
    k.mover->slowDownAngle = c.slowDownAngle;
    // Starts a new tap angle for each case; without it the free phase would be missing after the
    // first one.
    k.mover->Go();
    int free = 0, slowed = 0;
    for (int step = 0; step < 30; ++step) {
      k.mover->FixedUpdate();
      // Read after the step, so the step that completes the tap angle must already have set the
      // slowed rate.
      if (k.mover->AngleToAdd() < k.mover->maxTaprotationAngletoAdd) {
        ++free;
        EXPECT_EQ(k.mover->quaternionRotspeed, 500) << "pitch " << c.pitch << " step " << step;
      } else {
        ++slowed;
        EXPECT_NEAR(k.mover->quaternionRotspeed, c.expectRate, 0.05f) << "pitch " << c.pitch;
      }
    }
    // Both phases have to occur, or one branch of the loop could pass without ever being checked.
    // These are lower bounds because the tap angle itself is left at its default.
    EXPECT_GT(free, 10) << c.pitch;
    EXPECT_GT(slowed, 5) << c.pitch;
  }
  const Vector3 p = k.root->transform().position();
  // Only x is pulled to 0. Although Go gave the body a velocity, y and z stay put because
  // FixedUpdate is called directly and no physics step moves the body.
  EXPECT_EQ(p.x, 0) << "held on the centre line";
  EXPECT_EQ(p.y, 1);
  EXPECT_EQ(p.z, 2);
}

TEST_F(KnifeMotionTest, TargetPitchGrowsWithoutWrappingAndTheKnifeFollowsIt) {
  Knife k = MakeKnife();
  Frame();
  k.mover->maxRotationSpeed = 620;
  k.mover->maxQuaternionRotSpeed = 560;
  k.mover->minQuaternionRotspeed = 70;
  k.mover->rotationLerpSpeed = 1000;  // the pose takes the target at once
  k.mover->Go();
  float last = k.mover->quaternionAnglecounter;
  for (int step = 0; step < 1500; ++step) {
    k.mover->FixedUpdate();
    const float now = k.mover->quaternionAnglecounter;
    // Even at the minimum rate of 70 degrees per second the counter must grow in each step, so a
    // wrap at 360 would fail here as a drop. The 0.01 allows for float rounding.
    ASSERT_GE(now - last, 70 * engine::Time::fixedDeltaTime() - 0.01f) << step;
    last = now;
  }
  // More than four full turns, so a wrap would have had several chances to show.
  EXPECT_GT(last, 4 * 360.0f);
  const Quaternion expected = Quaternion::Euler(std::fmod(last, 360.0f), 0, 0);
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot is the
  // cosine of half the angle between the poses, so 0.9995 allows about 3.6 degrees.
  EXPECT_GT(std::fabs(Quaternion::Dot(k.root->transform().rotation(), expected)), 0.9995f);
}

TEST_F(KnifeMotionTest, StuckCuttingAndFinishedStatesAnswerKicksAndRunEnds) {
  struct Case {
    const char* name;
    std::function<void(Knife&)> act;
    bool expectStop, expectCutting, expectKinematic;
    int expectJumps;
    float expectRate, expectVz;
    engine::RigidbodyConstraints expectConstraints;
  };
  // Reproduces what a safe-spot stab leaves behind: the mover stopped and the body kinematic.
  const auto stick = [](Knife& k) {
    k.mover->Stop();
    k.body->SetIsKinematic(true);
  };
  const Case cases[] = {
      {"a tap while stuck frees and kicks",
       [&](Knife& k) {
         k.mover->Go();
         stick(k);
         k.mover->Go();
       },
       false, false, false, 2, 620, 5, KnifeConstraints::kFreeFlight},
      {"a kick after TotalStop resets the spin only",
       [&](Knife& k) {
         k.mover->Go();
         k.mover->TotalStop();
         k.body->SetVelocity({});
         // An arbitrary rate, with the velocity zeroed above, so that the following Go shows what
         // it changes: the spin returns to 620, while the velocity stays zero and no second jump
         // is raised.
         k.mover->quaternionRotspeed = 7;
         k.mover->Go();
       },
       false, false, false, 1, 620, 0, KnifeConstraints::kFreeFlight},
      {"a cutting run ending while stuck leaves the spin stopped",
       [&](Knife& k) {
         k.mover->Go();
         k.mover->OnCutting();
         stick(k);
         // The knife is already stuck, so the end of the run must not restart its spin: the rate
         // stays at 120, unlike the 70 of the next case.
         k.mover->CuttingOverContinueRotation();
       },
       true, false, true, 1, 120, kNoCheck, KnifeConstraints::kFreeFlight},
      {"a cutting run ending in flight slows the spin to its minimum",
       [&](Knife& k) {
         k.mover->Go();
         k.mover->OnCutting();
         // The run's end changes the rate and the cutting flag but leaves the cutting constraints
         // in place; the next Go lifts them, as the mid-cut tap shows.
         k.mover->CuttingOverContinueRotation();
       },
       false, false, false, 1, 70, kNoCheck, KnifeConstraints::kCutting},
      {"a tap mid-cut ends cutting and kicks",
       [&](Knife& k) {
         k.mover->Go();
         k.mover->OnCutting();
         k.mover->Go();
       },
       false, false, false, 2, 620, 5, KnifeConstraints::kFreeFlight},
  };
  for (const Case& c : cases) {
    Knife k = MakeKnife();
    // Three distinct rates, so the final one tells which transition came last: 620 from a tap, 120
    // from cutting, 70 from a run ending in flight.
    k.mover->maxRotationSpeed = 620;
    k.mover->minQuaternionRotspeed = 70;
    k.mover->onCutQuaternionRotSpeed = 120;
    int jumps = 0;
    k.mover->OnKnifeJump.AddListener([&jumps] { ++jumps; });
    Frame();
    c.act(k);
    EXPECT_EQ(k.mover->stop, c.expectStop) << c.name;
    EXPECT_EQ(k.mover->cutting, c.expectCutting) << c.name;
    EXPECT_EQ(k.body->isKinematic(), c.expectKinematic) << c.name;
    EXPECT_EQ(jumps, c.expectJumps) << c.name;
    EXPECT_EQ(k.mover->quaternionRotspeed, c.expectRate) << c.name;
    EXPECT_EQ(k.body->constraints(), c.expectConstraints) << c.name;
    if (!std::isnan(c.expectVz)) {
      EXPECT_NEAR(k.body->velocity().z, c.expectVz, 1e-4f) << c.name;
    }
    if (c.expectStop) {
      // Stuck: the step neither spins the knife nor moves it back to the centre line.
      k.root->transform().SetPosition({0.5f, 1, 1});
      const float counter = k.mover->quaternionAnglecounter;
      k.mover->FixedUpdate();
      EXPECT_EQ(k.mover->quaternionAnglecounter, counter) << c.name;
      EXPECT_EQ(k.root->transform().position().x, 0.5f) << c.name;
    }
    engine::DestroyImmediate(k.root);
  }

  // After death a stick leaves the tumbling knife unconstrained.
  Knife dead = MakeKnife();
  Frame();
  dead.body->SetConstraints(engine::None);
  gameOver->SetMyValue(true);
  // In a running game Stop puts the free-flight constraints back, as the stuck cutting case shows;
  // once the game is over it must leave them alone.
  dead.mover->Stop();
  EXPECT_EQ(dead.body->constraints(), engine::None);
}

TEST_F(KnifeMotionTest, BigWeaponScalesTheModelAndOnlyTheUpwardExtraOfTheKick) {
  // Static because the changer keeps a pointer to it, and the runtime is torn down only after the
  // test's locals are gone.
  static const engine::Prefab model{"Tests/KnifeModel", [] { return GameObject::Create("KnifeModel"); }};
  Knife k = MakeKnife();
  GameObject* holder = GameObject::Create("WeaponHolder", &k.root->transform());
  auto* changer = k.root->AddComponent<PlayerWeaponChanger>();
  changer->weaponHolder = &holder->transform();
  changer->defaultKnife = &model;
  // Set before the first frame, so that the changer's start finds the mode switched on.
  GlobalDate::bigWeapon = true;
  Frame();
  EXPECT_FALSE(GlobalDate::bigWeapon) << "a starting changer switches the mode off";

  changer->BecomeBigWeapon();
  EXPECT_FALSE(GlobalDate::bigWeapon) << "no model, no big weapon";

  // No frame runs between the two kicks, so both use this same frame time.
  const float dt = engine::Time::deltaTime();
  k.mover->Go();
  const Vector3 normal = k.body->velocity();
  changer->InstantiateDefaultKnife();
  changer->BecomeBigWeapon();
  ASSERT_TRUE(changer->weapon);
  EXPECT_TRUE(GlobalDate::bigWeapon);
  const Vector3 s = changer->weapon->transform().localScale();
  EXPECT_EQ(s.x, 1);
  EXPECT_EQ(s.y, 1.5f);
  EXPECT_EQ(s.z, 1.5f);
  k.mover->Go();
  const Vector3 big = k.body->velocity();
  EXPECT_NEAR(normal.y, 10 + 10 * dt, 1e-4f);
  // A kick sets the velocity rather than adding to it: 10 plus an extra of 10 * dt. The big weapon
  // scales only that extra, so at 1/60 s the upward speed goes from about 10.167 to 10.25.
  EXPECT_NEAR(big.y - 10, 1.5f * (normal.y - 10), 1e-4f);
  EXPECT_NEAR(big.z, normal.z, 1e-6f);
  EXPECT_NEAR(big.z, 5, 1e-6f);
}

TEST_F(KnifeMotionTest, ShopWeaponWithoutAModelFallsBackToTheDefaultKnife) {
  static const engine::Prefab model{"Tests/DefaultModel", [] { return GameObject::Create("DefaultModel"); }};
  static const engine::Prefab shopKnife{"Tests/ShopModel", [] { return GameObject::Create("ShopModel"); }};
  Knife k = MakeKnife();
  GameObject* holder = GameObject::Create("WeaponHolder", &k.root->transform());
  auto* changer = k.root->AddComponent<PlayerWeaponChanger>();
  changer->weaponHolder = &holder->transform();
  changer->defaultKnife = &model;
  auto* useShop = Make<DataSystem::BoolValue>("UseShop");
  useShop->SetMyValue(true);
  changer->useShop = useShop;

  changer->SetPlayerWeapon();  // no shop at all
  ASSERT_TRUE(changer->weapon);
  EXPECT_EQ(changer->weapon->name(), "DefaultModel");

  // An unknown id yields null, which must bring back the default knife rather than keep the
  // previous model.
  changer->shopModel = [](int id) { return id == 7 ? &shopKnife : nullptr; };
  changer->OnShopItemUnlocked(7);
  ASSERT_TRUE(changer->weapon);
  EXPECT_EQ(changer->weapon->name(), "ShopModel");
  changer->OnShopItemUnlocked(3);  // an item the shop has no model for
  EXPECT_EQ(changer->weapon->name(), "DefaultModel");
  // Three models were made in turn and no frame has run in between, so each change must take the
  // old one off the holder at once.
  EXPECT_EQ(holder->transform().childCount(), 1);
}

TEST_F(KnifeMotionTest, TargetsOnTheCentreLineCountOnceAndTheCutShareIsNotCapped) {
  Knife k = MakeKnife();
  struct Target {
    float x;
    bool counted;
  };
  // The limit is strict and the same on both sides: 1.99 counts, 2.0 does not.
  const Target targets[] = {{0, true},     {1.99f, true},  {-1.5f, true},
                            {2.0f, false}, {-2.0f, false}, {5, false}};
  std::vector<KnifeTarget*> made;
  for (const Target& t : targets) {
    GameObject* go = GameObject::Create("Target");
    go->transform().SetPosition({t.x, 0, 3});
    made.push_back(go->AddComponent<KnifeTarget>());
  }
  Frame();
  for (KnifeTarget* t : made) k.mover->OnITargetReceive(t);
  // A target announced twice must not be counted again; the total stays at three.
  k.mover->OnITargetReceive(made[0]);
  EXPECT_EQ(k.mover->targetCount, 3);
  for (size_t i = 0; i < made.size(); ++i) {
    const bool in =
        std::find(k.mover->targets.begin(), k.mover->targets.end(), made[i]) != k.mover->targets.end();
    EXPECT_EQ(in, targets[i].counted) << "x " << targets[i].x;
  }

  auto* score = Make<DataSystem::IntValue>("InGameScore");
  auto* share = Make<DataSystem::GameEvent>("OnLevelCutPercentage");
  k.mover->ingameScore = score;
  k.mover->OnLevelCutPercentage = share;
  int reported = -1;
  // Declared after `reported`, so the subscription ends before the int it writes to goes away.
  engine::Subscription sub = share->OnRaiseInt.Subscribe([&reported](int v) { reported = v; });
  struct Share {
    int score, targets, expect;
  };
  // The fraction is dropped (1 of 3 gives 33), more points than targets may pass 100 (5 of 4 gives
  // 125), a negative score reports 0, and so does a level without targets, where a division would
  // have no divisor.
  const Share shares[] = {{3, 4, 75}, {5, 4, 125}, {1, 3, 33}, {0, 4, 0}, {-2, 4, 0}, {2, 0, 0}};
  for (const Share& s : shares) {
    score->SetMyValue(s.score);
    // Overwrites the count while the target list still holds three entries, so the share has to
    // come from the count.
    k.mover->targetCount = s.targets;
    // No expected share is negative, so a report that never arrives fails the check, even where 0
    // is expected.
    reported = -1;
    k.mover->OnGameSuccess();
    EXPECT_EQ(reported, s.expect) << s.score << " of " << s.targets;
  }
}

}  // namespace
}  // namespace knife_test
