// Knife play and scoring on small fixtures: the tables of cases that catch real faults.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/knife/CheckPointRestart.h"
#include "game/knife/KeyPickupHandler.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/KnifeMover.h"
#include "game/score/ScoreManager.h"
#include "tests/support/OwnedAssets.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The assets outlive the runtime: scene objects touch them while they are torn down.
class KnifeTest : public ::testing::Test {
 protected:
  KnifeTest() {
    // Prefs and GlobalDate are shared by the whole process, so values from an earlier test would
    // otherwise leak in. The runtime already exists here, because member initialisers run before
    // this body.
    engine::PlayerPrefs::DeleteAll();
    GlobalDate::ResetForProcess();
  }
  ~KnifeTest() override {
    // The runtime goes first, so anything its objects write to the prefs while being torn down is
    // wiped by the next line.
    rt.reset();
    engine::PlayerPrefs::DeleteAll();
  }
  template <class T>
  T* Make(const std::string& name) {
    return owned_.Make<T>(name);
  }
  template <class T>
  T* MakeAsset(const std::string& name) {
    return Make<T>(name);
  }
  void Frame(float dt) { rt->Frame(dt); }
  void Run(float s) { rt->Run(s); }
  // Starts counting raises of the event and returns an index for Count: the first call in a test
  // gives 0, the second 1. Each counter sits behind a shared pointer, so the lambda's integer
  // stays put when the vector grows.
  int Raises(DataSystem::GameEvent* e) {
    auto counter = std::make_shared<int>(0);
    subs_.push_back(e->OnRaiseEmpty.Subscribe([counter] { ++*counter; }));
    counters_.push_back(counter);
    return static_cast<int>(counters_.size()) - 1;
  }
  int Count(int i) const { return *counters_[static_cast<size_t>(i)]; }

  OwnedAssets owned_;
  std::vector<engine::Subscription> subs_;
  std::vector<std::shared_ptr<int>> counters_;
  std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
};

TEST_F(KnifeTest, ScoreFeedbackComesOnceAfterABurstAndMinimumRewardTable) {
  auto* main = Make<DataSystem::IntValue>("MainScore");
  auto* in = Make<DataSystem::IntValue>("InGameScore");
  auto* mult = Make<DataSystem::IntValue>("Multiplier");
  auto* cuts = Make<DataSystem::IntValue>("CurrentCuts");
  auto* feedback = MakeAsset<DataSystem::GameEvent>("OnDoFeedback");
  mult->SetMyValue(1);
  auto* sm = GameObject::Create("ScoreManager")->AddComponent<QuilloManagers::ScoreManager>();
  sm->mainScore = main;
  sm->inGameScore = in;
  sm->multiplier = mult;
  sm->currentCUts = cuts;
  sm->OnDoFeedback = feedback;
  const int fed = Raises(feedback);
  Frame(1 / 60.f);
  // Three cuts come 0.2 s apart. At the end of the loop the first cut is 0.6 s old and still no
  // feedback has been raised; 0.35 s later there is exactly one.
  for (int i = 0; i < 3; ++i) {
    sm->OnTargetCutPositionMultiplierScenario({0, 0, static_cast<float>(i)});
    Run(0.2f);
  }
  EXPECT_EQ(Count(fed), 0);  // 0.2 s after the third cut
  Run(0.35f);
  EXPECT_EQ(Count(fed), 1);
  // One more quiet second would reveal a second, late raise.
  Run(1);
  EXPECT_EQ(Count(fed), 1);
  // With the multiplier at 1 each cut is worth one point, in both scores.
  EXPECT_EQ(in->MyValue(), 3);
  EXPECT_EQ(main->MyValue(), 3);

  struct Case {
    int inGame;
    bool challenge;
    int expectIn, expectMainDelta;
  };
  // Without a challenge, a score of zero or less becomes 10 and the main score gains a flat 10,
  // even from -5, where the difference would be 15. A score of 1 is left alone. In a challenge the
  // in-game score becomes 2000, from 700 as well as from 0, and the main score does not move.
  const Case cases[] = {
      {0, false, 10, 10}, {-5, false, 10, 10}, {1, false, 1, 0}, {0, true, 2000, 0}, {700, true, 2000, 0}};
  for (const Case& c : cases) {
    in->SetMyValue(c.inGame);
    GlobalDate::isChallengeMode = c.challenge;
    // The main score carries over from case to case, so only its change is compared.
    const int before = main->MyValue();
    sm->MinimumReward();
    EXPECT_EQ(in->MyValue(), c.expectIn) << c.inGame << " challenge " << c.challenge;
    EXPECT_EQ(main->MyValue() - before, c.expectMainDelta) << c.inGame << " challenge " << c.challenge;
  }
  // The last cases leave challenge mode on, and the flag is process-wide.
  GlobalDate::ResetForProcess();
}

TEST_F(KnifeTest, CountUpClimbsFromTheMidpointAndEndsExactly) {
  auto* main = Make<DataSystem::IntValue>("MainScore");
  auto* extra = Make<DataSystem::IntValue>("ExtraScore");
  auto* sm = GameObject::Create("ScoreManager")->AddComponent<QuilloManagers::ScoreManager>();
  sm->mainScore = main;
  sm->extraScore = extra;
  main->SetMyValue(100);
  extra->SetMyValue(50);
  Frame(1 / 60.f);
  // The count runs from 100 to 100 + 50. About half a second in, the score stands near the
  // midpoint, 125, with two points of slack for frame timing; by 1.12 s it must be exactly 150, so
  // rounding on the way may not lose a point.
  sm->OnCoinCollectionStarted();
  Run(0.52f);
  EXPECT_NEAR(main->MyValue(), 125, 2);
  Run(0.6f);
  EXPECT_EQ(main->MyValue(), 150);
}

// A knife root with a body and the collision checker, wired to its flags.
struct KnifeParts {
  GameObject* root;
  engine::Rigidbody* body;
  KnifeCollisionChecker* checker;
};

// Builds the knife inside a BuildScope that stays open until the checker's fields are filled. The
// flag and events remain the caller's; the returned pointers refer to scene objects that belong to
// the runtime.
KnifeParts MakeKnife(DataSystem::BoolValue* gameOver, DataSystem::GameEvent* knocked,
                     DataSystem::GameEvent* restart) {
  engine::Runtime::BuildScope scope;
  GameObject* root = GameObject::Create("Knife");
  root->AddComponent<engine::BoxCollider>(Vector3{0.2f, 1, 0.1f});
  auto* body = root->AddComponent<engine::Rigidbody>();
  // Without gravity the velocity read after a knock-back is the knock-back alone.
  body->SetUseGravity(false);
  auto* checker = root->AddComponent<KnifeCollisionChecker>();
  // The checker has two body fields whose names differ only in case, and both get the same body.
  checker->myRigid = checker->myrigid = body;
  checker->gameOver = gameOver;
  checker->OnKnockedBack = knocked;
  checker->OnGameRestartRequest = restart;
  checker->knockBackSpeed = 5;
  checker->knockBackAngle = 30;
  // Far above the knock-back speed of 5, so the limit does not distort the expected velocity.
  checker->velocityClamp = 100;
  return {root, body, checker};
}

TEST_F(KnifeTest, KnockBacksKeepTheirIntervalAndDeathEndsEveryContact) {
  auto* over = Make<DataSystem::BoolValue>("GameOver");
  auto* knocked = MakeAsset<DataSystem::GameEvent>("OnKnockedBack");
  auto* restart = MakeAsset<DataSystem::GameEvent>("OnGameRestartRequest");
  const int knocks = Raises(knocked), deaths = Raises(restart);
  KnifeParts k = MakeKnife(over, knocked, restart);
  GameObject* stone = GameObject::Create("Stone");
  GameObject* death = GameObject::Create("Death");
  death->SetTag("Ground_Death");
  Frame(1 / 60.f);

  k.checker->Reportcollision(*stone);
  EXPECT_EQ(Count(knocks), 0) << "before the first tap the body never knocks back";
  // Plays the part of the tap: it opens the 0.2 s window in which contacts are ignored, and the
  // 0.25 s run below steps past it.
  k.checker->CutReportOff();
  k.checker->Reportcollision(*stone);
  EXPECT_EQ(Count(knocks), 0) << "a tap ignores contacts for 0.2 s";
  Run(0.25f);
  struct Step {
    float after;
    int expectKnocks;
  };
  // Each wait is added to the previous ones. The first contact counts, one 0.2 s later is too
  // soon, and one a further 0.25 s on, 0.45 s after the counted one, counts again.
  const Step steps[] = {{0, 1}, {0.2f, 1}, {0.25f, 2}};
  for (const Step& s : steps) {
    Run(s.after);
    k.checker->Reportcollision(*stone);
    EXPECT_EQ(Count(knocks), s.expectKnocks) << "after " << s.after;
  }
  // Read straight after the last knock-back, before another frame can change it. Speed 5 at 30
  // degrees gives about -4.33 along z, backwards, and 2.5 up.
  const Vector3 v = k.body->velocity();
  EXPECT_NEAR(v.z, -5 * std::cos(30 * engine::Mathf::Deg2Rad), 1e-3f);
  EXPECT_NEAR(v.y, 5 * std::sin(30 * engine::Mathf::Deg2Rad), 1e-3f);

  // Waits out the knock-back interval, so that the stone contact further down stays uncounted
  // because of the death and not because it came too soon.
  Run(0.5f);
  k.checker->Reportcollision(*death);
  EXPECT_TRUE(over->MyValue());
  EXPECT_EQ(Count(deaths), 1);
  k.checker->Reportcollision(*death);
  k.checker->Reportcollision(*stone);
  EXPECT_EQ(Count(deaths), 1);
  EXPECT_EQ(Count(knocks), 2);
  // Death leaves the body with no axis locked.
  EXPECT_EQ(k.body->constraints(), engine::None);
}

TEST_F(KnifeTest, CheckpointRestartAnswersByState) {
  struct Case {
    const char* name;
    bool save, useRewardAdds, adReady, requestedBefore;
    bool expectFailed, expectOffer, expectRestart;
  };
  // No save means failure, whatever the ad state. With a save, the restart is free when reward ads
  // are off or the extra life was already requested; otherwise the ad decides between an offer and
  // a failure. In each row exactly one of the three answers is expected.
  const Case cases[] = {
      {"no save", false, true, true, false, true, false, false},
      {"free restart", true, false, false, false, false, false, true},
      {"offer with the ad ready", true, true, true, false, false, true, false},
      {"no ad, no offer", true, true, false, false, true, false, false},
      {"after the offer was taken", true, true, true, true, false, false, true},
  };
  auto* reward = Make<DataSystem::BoolValue>("UseRewardAdds");
  auto* over = Make<DataSystem::BoolValue>("GameOver");
  auto* failed = MakeAsset<DataSystem::GameEvent>("OnGameFailed");
  auto* offer = MakeAsset<DataSystem::GameEvent>("OnExtraLifeRequest");
  const int fails = Raises(failed), offers = Raises(offer);
  for (const Case& c : cases) {
    // This flag is process-wide, so it is set afresh for each case and does not carry over from
    // the one before.
    GlobalDate::requestedExtraLife = c.requestedBefore;
    reward->SetMyValue(c.useRewardAdds);
    // The game starts out as over, which lets a restart be recognised by this flag turning false.
    over->SetMyValue(true);
    auto* go = GameObject::Create(c.name);
    auto* cp = go->AddComponent<CheckPointRestart>();
    cp->useRewardAdds = reward;
    cp->gameOver = over;
    cp->OnGameFailed = failed;
    cp->OnExtraLifeRequest = offer;
    const bool ready = c.adReady;
    cp->extraLifeReady = [ready] { return ready; };
    Frame(1 / 60.f);
    if (c.save) cp->OnCheckPointReached({0, 1, 20});
    // The two counters keep running through all the cases, so each case compares against its own
    // starting values.
    const int f0 = Count(fails), o0 = Count(offers);
    cp->RestartTOCheckPoint();
    Run(0.7f);
    EXPECT_EQ(Count(fails) - f0, c.expectFailed ? 1 : 0) << c.name;
    EXPECT_EQ(Count(offers) - o0, c.expectOffer ? 1 : 0) << c.name;
    EXPECT_EQ(!over->MyValue(), c.expectRestart) << c.name;
    if (c.expectRestart) {
      EXPECT_FALSE(cp->hasSave) << c.name << ": a restart consumes the checkpoint";
    }
    if (c.expectOffer) {
      // The new point at z 40 must be refused: the stored position remains the one at z 20, from
      // before the offer.
      cp->OnCheckPointReached({0, 1, 40});
      EXPECT_EQ(cp->KnifePosition().z, 20) << "after the offer newer checkpoints are not saved";
    }
    // Removed at once, because the next case reuses the same flags and events and must be answered
    // by its own component alone.
    engine::DestroyImmediate(go);
  }
}

TEST_F(KnifeTest, KeyIsPickedUpOnceAndKickAfterTotalStopGivesNothing) {
  auto* keys = Make<DataSystem::IntValue>("ChestKeys");
  GameObject* knife = GameObject::Create("Knife");
  auto* body = knife->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  auto* knifeCollider = knife->AddComponent<engine::BoxCollider>();
  auto* mover = knife->AddComponent<KnifeMover>();
  mover->myRigid = body;
  mover->jumpForce = 10;
  int jumps = 0;
  mover->OnKnifeJump.AddListener([&] { ++jumps; });
  GameObject* pickup = GameObject::Create("KeyPickup");
  GameObject* key = GameObject::Create("key", &pickup->transform());
  auto* handler = pickup->AddComponent<KeyPickupHandler>();
  handler->currencyKeys = keys;
  handler->key = key;
  Frame(1 / 60.f);
  handler->OnTriggerEnter(*knifeCollider);
  // The second contact must not pay again: the count stays at 1.
  handler->OnTriggerEnter(*knifeCollider);
  EXPECT_EQ(keys->MyValue(), 1);
  EXPECT_FALSE(pickup->activeSelf());
  // The key has left its parent, so switching the pickup off does not take the key with it.
  EXPECT_EQ(key->transform().parent(), nullptr);

  mover->Go();
  EXPECT_EQ(jumps, 1);
  // A jump force of 10 comes out here as a forward speed of 5.
  EXPECT_NEAR(body->velocity().z, 5, 1e-4f);
  mover->TotalStop();
  // Speed left from the first jump is cleared by hand, so any motion found below could only come
  // from the second Go.
  body->SetVelocity({});
  mover->Go();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(body->velocity().magnitude(), 0);
  EXPECT_EQ(mover->AngleToAdd(), 0);
}

}  // namespace
