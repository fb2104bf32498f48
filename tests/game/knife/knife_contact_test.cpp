// What the knife's contacts do: the contact flags' timers, targets scored without a slice,
// checkpoint safe spots that pay once, and the finish that catches the knife regardless.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/IntValue.h"
#include "game/knife/BladeCutTriggerReporter.h"
#include "game/knife/ConveyorBelt.h"
#include "game/knife/KnifeTarget.h"
#include "game/knife/SafePointReached.h"
#include "tests/game/knife/KnifeFixture.h"

namespace knife_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class KnifeContactTest : public KnifeFixture {
 protected:
  // Subscribes one counter to three payload forms of the event, so a raise through any of them
  // counts. The returned index is the handle for Count. The listeners share ownership of the int,
  // so it stays valid when counts_ grows or is destroyed first.
  int Counter(DataSystem::GameEvent* e) {
    auto n = std::make_shared<int>(0);
    subs_.push_back(e->OnRaiseVector3.Subscribe([n](Vector3) { ++*n; }));
    subs_.push_back(e->OnRaiseEmpty.Subscribe([n] { ++*n; }));
    subs_.push_back(e->OnITargetableRaise.Subscribe([n](ITargetable*) { ++*n; }));
    counts_.push_back(n);
    return static_cast<int>(counts_.size()) - 1;
  }
  int Count(int i) const { return *counts_[static_cast<size_t>(i)]; }

  // A tap's finger-down, then long enough for its contact grace period to pass.
  void TapAndSettle(Knife& k) {
    k.checker->CutReportOff();
    Run(0.25f);
  }

  // Surfaces without a parent all sit at the origin. Tests that need controlled contacts hand the
  // collider to the checker themselves and keep the knife high above at y = 20.
  GameObject* Surface(const char* name, const char* tag, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>(Vector3{2, 0.2f, 2});
    return go;
  }

  // Destroyed before the base fixture, so the listeners are dropped while the events they hang on,
  // owned by the fixture, still exist.
  std::vector<engine::Subscription> subs_;
  std::vector<std::shared_ptr<int>> counts_;
};

TEST_F(KnifeContactTest, FingerDownIgnoresContactsForAFifthOfASecondAndEachFingerRenewsIt) {
  // The input instance is shared by the process, so a finger left over from another test must not
  // leak in here.
  engine::Input::Instance().Reset();
  auto input = std::make_unique<engine::InputSystem>(*rt);
  Knife k = MakeKnife();
  Frame();
  // The frame between down and up lets the press be handled before the release is sent.
  const auto finger = [this] {
    engine::Input::Instance().PointerDown(0.5f, 0.5f);
    Frame();
    engine::Input::Instance().PointerUp(0.5f, 0.5f);
  };
  struct Step {
    float wait;  // before the check, after the previous step
    bool fingerFirst;
    bool expectIgnore;
  };
  // The second finger of the renewal pair lands 0.15 s after the first. Another 0.15 s later it is
  // 0.30 s since the first press, so contacts can still be ignored only if the second press
  // restarted the timer. At 0.25 s after the renewal it has run out.
  const Step steps[] = {
      {0, false, false},  // a fresh knife has no grace period
      {0, true, true},      {0.1f, false, true}, {0.12f, false, false},
      {0, true, true},      {0.15f, true, true}, {0.15f, false, true},  // renewed at 0.15 s
      {0.1f, false, false},
  };
  float t = 0;
  for (const Step& s : steps) {
    if (s.wait > 0) Run(s.wait);
    // Adds up the waits alone; the frame that each finger press runs is not included.
    t += s.wait;
    if (s.fingerFirst) finger();
    EXPECT_EQ(k.checker->IgnoreCollision(), s.expectIgnore) << "at step time " << t;
    if (s.fingerFirst) {
      EXPECT_FALSE(k.checker->CutReported());
      EXPECT_FALSE(k.checker->SafeSpotTouched());
    }
  }
  input.reset();
}

TEST_F(KnifeContactTest, CutReportedHoldsWhileTheBladeStaysAndClearsATenthAfterItLeaves) {
  Knife k = MakeKnife();
  GameObject* blade = GameObject::Create("Blade", &k.root->transform());
  blade->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* reporter = blade->AddComponent<BladeCutTriggerReporter>();
  reporter->OnGameOver = gameOver;
  GameObject* target = Surface("Target", "KnifeTarget");
  // Kept whole and solid so that the blade can go on touching it.
  target->AddComponent<KnifeTarget>()->cutBySeparation = true;
  auto* touched = target->GetComponent<engine::Collider>();
  Frame();
  TapAndSettle(k);
  ASSERT_FALSE(k.checker->CutReported());

  // Twenty frames last about 0.33 s, far longer than the tenth of a second the flag survives on
  // its own, so it holds only if each stay renews it.
  for (int f = 0; f < 20; ++f) {
    reporter->OnTriggerStay(*touched);
    Frame();
    ASSERT_TRUE(k.checker->CutReported()) << "frame " << f;
  }
  struct Check {
    float after;  // since the last stay
    bool expectCut;
  };
  // The loop's last frame ran after the last stay, so 1/60 s comes on top of each value: the 0.07
  // s check falls at about 0.087 s, still within the tenth, and the 0.12 s check at about 0.137 s.
  const Check checks[] = {{0.05f, true}, {0.07f, true}, {0.12f, false}};
  float t = 0;
  for (const Check& c : checks) {
    // Values count from the last stay, so only the difference to the previous check is run: 0.05,
    // 0.02 and 0.05 s.
    Run(c.after - t);
    t = c.after;
    EXPECT_EQ(k.checker->CutReported(), c.expectCut) << c.after << " s after the last stay";
    // The reporter keeps a flag of its own, which must clear together with the checker's.
    EXPECT_EQ(reporter->Collision(), c.expectCut) << c.after;
  }
  EXPECT_FALSE(k.checker->SafeSpotTouched());
}

TEST_F(KnifeContactTest, NoCutSeparateTargetScoresButKeepsItsMeshWhole) {
  struct Case {
    bool noCutSeparate;
    bool expectSliced;
  };
  DataSystem::GlobalEventHolder* holder = MakeHolder();
  const int cuts = Counter(holder->OnTargetCut);
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    // Starts above the melon at the origin, so that the cut comes from the direct CheckCut call.
    Knife k = MakeKnife({0, 2, 0});
    GameObject* target = GameObject::Create("Melon");
    target->SetTag("KnifeTarget");
    auto mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}));
    target->AddComponent<engine::MeshFilter>(mesh);
    target->AddComponent<engine::MeshRenderer>();
    auto* collider = target->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
    target->AddComponent<KnifeTarget>();
    if (c.noCutSeparate) Tag(target, {kNoCutSeparate});
    // Turns empty when the object is destroyed, whereas the raw pointer would dangle after a
    // slice.
    engine::Ref<GameObject> alive(target);
    Frame();
    const size_t filtersBefore = engine::FindObjectsOfType<engine::MeshFilter>().size();
    const int before = Count(cuts);

    k.checker->CheckCut(*collider);
    Frame();
    EXPECT_EQ(Count(cuts) - before, 1) << "scored either way";
    const size_t filtersAfter = engine::FindObjectsOfType<engine::MeshFilter>().size();
    if (c.expectSliced) {
      EXPECT_FALSE(alive) << "the uncut target gives way to its pieces";
      EXPECT_EQ(filtersAfter, filtersBefore + 1) << "two pieces replace one";
    } else {
      ASSERT_TRUE(alive);
      EXPECT_EQ(filtersAfter, filtersBefore);
      EXPECT_EQ(target->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
      EXPECT_TRUE(target->CompareTag("Untagged")) << "never cut again";
      EXPECT_EQ(target->GetComponent<engine::Collider>(), nullptr) << "its collider goes with the hit";
    }
    for (GameObject* go : {alive.get(), k.root})
      if (go) engine::DestroyImmediate(go);
    // The test holds no pointers to the pieces, so they are found by their mesh filters and
    // cleared before the next case.
    for (auto* f : engine::FindObjectsOfType<engine::MeshFilter>())
      engine::DestroyImmediate(&f->gameObject());
  }
}

TEST_F(KnifeContactTest, CheckpointSpotPaysOnceUntilAnotherIsStabbed) {
  DataSystem::GlobalEventHolder* holder = MakeHolder();
  const int reached = Counter(holder->OnCheckPointReached);
  // The bonus is reported like any custom-scored cut, for the score manager to pay.
  holder->OnTargetCutCustomScore = Make<DataSystem::GameEvent>("OnTargetCutCustomScore");
  int paid = 0;
  subs_.push_back(holder->OnTargetCutCustomScore->OnRaiseIntVector3.Subscribe(
      [&paid](int score, Vector3) { paid += score; }));
  Knife k = MakeKnife({0, 20, 0});
  GameObject* piece = GameObject::Create("CheckpointPiece");
  auto* point = piece->AddComponent<SafePointReached>();
  int arrivals = 0;
  point->OnSafePointReached.AddListener([&arrivals] { ++arrivals; });
  // The planks carry only a tag and a collider. SafePointReached sits on their parent, so a stab
  // on either plank has to reach it there.
  GameObject* a = Surface("PlankA", "SafeSpot", &piece->transform());
  GameObject* b = Surface("PlankB", "SafeSpot", &piece->transform());
  Frame();

  struct Stab {
    GameObject* spot;
    int expectPoints;
  };
  // Only the latest spot is remembered: repeats on a pay nothing, b pays and takes its place, and
  // a then pays again. Three payments of 100 make the 300 checked at the end.
  const Stab stabs[] = {{a, 100}, {a, 0}, {a, 0}, {b, 100}, {a, 100}};
  int i = 0;
  for (const Stab& s : stabs) {
    // Without a new tap the knife would still count as stuck, and a plain safe spot is then passed
    // over, as the next test's "already stuck" case shows.
    TapAndSettle(k);
    const int before = paid, events = Count(reached), arrived = arrivals;
    k.checker->ReportCut(*s.spot->GetComponent<engine::Collider>());
    // Sticking is checked on unpaid stabs too: the bonus is given once, but the spot goes on
    // holding the knife.
    EXPECT_TRUE(k.mover->stop) << "stab " << i << " sticks";
    EXPECT_TRUE(k.body->isKinematic()) << i;
    const bool pays = s.expectPoints > 0;
    EXPECT_EQ(paid - before, s.expectPoints) << "stab " << i;
    EXPECT_EQ(Count(reached) - events, pays ? 1 : 0) << "stab " << i;
    EXPECT_EQ(arrivals - arrived, pays ? 1 : 0) << "stab " << i;
    k.mover->Go();
    ++i;
  }
  EXPECT_EQ(paid, 300);
}

TEST_F(KnifeContactTest, FinishCatchesWhateverTheFlagsAndOnlyDeathStopsIt) {
  struct Case {
    const char* state;
    const char* tag;
    bool expectCaught;
  };
  // Each state is tried with both tags. The plain spot is the control that shows whether the state
  // blocks contacts, and the finish must catch the knife in every state but death.
  const Case cases[] = {
      {"before the first tap", "SafeSpot", false},
      {"before the first tap", "SafeSpot_Finish", true},
      {"just tapped", "SafeSpot", false},
      {"just tapped", "SafeSpot_Finish", true},
      {"already stuck", "SafeSpot", false},
      {"already stuck", "SafeSpot_Finish", true},
      {"in flight", "SafeSpot", true},
      {"in flight", "SafeSpot_Finish", true},
      {"dead", "SafeSpot", false},
      {"dead", "SafeSpot_Finish", false},
  };
  for (const Case& c : cases) {
    // The flag belongs to the fixture and outlives each knife, so every case has to start from a
    // running game whatever the last one did.
    gameOver->SetMyValue(false);
    Knife k = MakeKnife({0, 20, 0});
    GameObject* first = Surface("FirstPlank", "SafeSpot");
    GameObject* spot = Surface("Spot", c.tag);
    int stabs = 0;
    k.checker->OnSafeSpotStab.AddListener([&stabs] { ++stabs; });
    Frame();
    // "before the first tap" matches no branch below; the knife is simply left as one frame leaves
    // it.
    const std::string state = c.state;
    if (state == "just tapped") {
      // No time is run afterwards, so the contact below falls inside the grace period.
      k.checker->CutReportOff();
    } else if (state == "already stuck") {
      TapAndSettle(k);
      k.checker->ReportCut(*first->GetComponent<engine::Collider>());
      ASSERT_EQ(stabs, 1) << c.state;
      // The first plank's stab is only set-up; the count must cover the contact under test alone.
      stabs = 0;
    } else if (state == "in flight") {
      TapAndSettle(k);
      k.mover->Go();
    } else if (state == "dead") {
      TapAndSettle(k);
      k.checker->Die();
    }
    k.checker->ReportCut(*spot->GetComponent<engine::Collider>());
    EXPECT_EQ(stabs, c.expectCaught ? 1 : 0) << c.state << " on " << c.tag;
    // Nothing is checked about the pose of an uncaught knife, since an "already stuck" one is
    // stopped anyway.
    if (c.expectCaught) {
      EXPECT_TRUE(k.mover->stop) << c.state << " on " << c.tag;
      EXPECT_TRUE(k.body->isKinematic()) << c.state << " on " << c.tag;
    }
    // Done while `stabs` is still in scope, because the checker's listener refers to it.
    for (GameObject* go : {first, spot, k.root}) engine::DestroyImmediate(go);
  }
}

TEST_F(KnifeContactTest, BeltMovesWhatItFoundLastFrameAndCarriesAStuckKnife) {
  GameObject* belt = GameObject::Create("Belt");
  belt->AddComponent<engine::MeshFilter>(
      std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({2, 0.2f, 6})));
  belt->AddComponent<engine::MeshRenderer>();
  belt->AddComponent<engine::BoxCollider>(Vector3{2, 0.2f, 6});
  auto* conveyor = belt->AddComponent<ConveyorBelt>();
  conveyor->conveyorDirection = {0, 0, 1};
  conveyor->conveyorSpeed = 2;
  // The search box reaches 1.8 above the belt.
  conveyor->overlapBoxCoefficient = 0.5f;
  conveyor->overLapBoxOffset = {0, 0.8f, 0};
  conveyor->yOverlapOffsetPosition = 0.9f;

  GameObject* melon = GameObject::Create("Melon");
  melon->transform().SetPosition({0, 0.6f, -2});
  melon->AddComponent<engine::BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
  melon->AddComponent<KnifeTarget>();
  Knife k = MakeKnife({0, 1, 1});
  // Stopped and kinematic, as a safe spot leaves it, so any travel measured below comes from the
  // belt.
  k.mover->Stop();
  k.body->SetIsKinematic(true);

  // Speed 2 over one frame of 1/60 s: about 0.033 units along z.
  constexpr float kStep = 2 / 60.f;
  struct FrameCase {
    bool liftMelonOff;  // before the frame, out of the search box
    float expectMelonDz, expectKnifeDz;
  };
  // The belt moves the objects found in the previous frame and then searches again. The first
  // frame therefore moves nothing, and the melon lifted before the fourth frame still gets one
  // step before it drops out. The knife stays in the box and is carried to the end.
  const FrameCase frames[] = {
      {false, 0, 0},  // found, not yet moved
      {false, kStep, kStep}, {false, kStep, kStep},
      {true, kStep, kStep},  // moved once more from the last snapshot
      {false, 0, kStep},     {false, 0, kStep},
  };
  int f = 0;
  for (const FrameCase& c : frames) {
    if (c.liftMelonOff) {
      const Vector3 p = melon->transform().position();
      melon->transform().SetPosition({p.x, 5, p.z});
    }
    // Read after the lift and before the frame, so the differences hold only what the frame did.
    const float melonZ = melon->transform().position().z, knifeZ = k.root->transform().position().z;
    Frame();
    EXPECT_NEAR(melon->transform().position().z - melonZ, c.expectMelonDz, 1e-5f) << "frame " << f;
    EXPECT_NEAR(k.root->transform().position().z - knifeZ, c.expectKnifeDz, 1e-5f) << "frame " << f;
    ++f;
  }
  // Being carried must not free the knife.
  EXPECT_TRUE(k.body->isKinematic());
  EXPECT_TRUE(k.mover->stop);
}

}  // namespace
}  // namespace knife_test
