// The level world's smaller parts: the level loader's loop and repeat rules, the progress
// tracker, the world bar's fill and cells, the effect pool's rotation, the repetitive
// mover, the half-screen finger split and the activation volume's depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/IntValue.h"
#include "game/flow/GameParticlesHolder.h"
#include "game/world/FollowMe.h"
#include "game/world/LevleLoader.h"
#include "game/world/MoveMe.h"
#include "game/world/ObjectActivatorHandler.h"
#include "game/world/ObjectPooler.h"
#include "game/world/ProgressionTracker.h"
#include "game/world/RandomFollower.h"
#include "game/world/RotateMe.h"
#include "game/world/WorldProgressionUIHandler.h"
#include "tests/support/OwnedAssets.h"

namespace {

using engine::GameObject;

// The path doubles as the name of the object the prefab creates, so a placed copy can be looked up
// with GameObject::Find. The lambda captures the string by value and so outlives the argument.
engine::Prefab Named(const std::string& path) {
  return {path, [path] { return GameObject::Create(path); }};
}

// Shared ground for the tests here: assets are made through owned_, scene objects live in rt, and
// nothing advances by itself, so a test steps time with Frames.
class PropsFixture : public ::testing::Test {
 protected:
  // With the default step, 60 frames make one second; the frame counts in the tests are durations,
  // for example 30 for half a second.
  void Frames(int n, float dt = 1 / 60.f) {
    for (int i = 0; i < n; ++i) rt.Frame(dt);
  }
  // Declared before rt on purpose: members are destroyed in reverse order, so the runtime and its
  // scene objects go first, while the assets still exist.
  OwnedAssets owned_;
  engine::Runtime rt;
};

// The last template placed by a loader built with these settings.
struct LoaderCase {
  const char* name;
  // Inputs: the number of templates in the list, the player level, the loop value before loading
  // and the index where the loop restarts.
  int templates, level, loop, loopStart;
  bool manual, repeat;
  int minRepeat, maxRepeat;
  // Expected results: the index of the template placed and the loop value left in the asset
  // afterwards.
  int placed, loopAfter;
};

// Each row builds a fresh loader around the same two assets, then checks the reported index, the
// object in the scene and the loop value. The last block calls LoadThisLevel directly with a level
// past the list.
TEST_F(PropsFixture, LevleLoaderLoopAndRepeatRules) {
  // Columns follow the field order of LoaderCase. In the first row level 8 of 10 places template 8
  // and leaves the loop value at 0; in the second, level 9 goes through the loop, whose value 0
  // gives way to the restart index 3, so both results are 3.
  const LoaderCase cases[] = {
      {"inside the list by level number", 10, 8, 0, 3, false, false, 0, 0, 8, 0},
      {"template N - 1 only through the loop: level 9 of 10 restarts at 3", 10, 9, 0, 3, false, false, 0, 0,
       3, 3},
      {"a loop value inside the list is kept", 10, 14, 5, 3, false, false, 0, 0, 5, 5},
      {"a loop value past the list restarts", 10, 14, 10, 3, false, false, 0, 0, 3, 3},
      {"repeat 2..4 from 4 wraps to 2", 10, 0, 4, 0, true, true, 2, 4, 2, 2},
      {"repeat 2..4 from 2 goes on to 3", 10, 0, 2, 0, true, true, 2, 4, 3, 3},
      {"a fixed level places its minimum", 10, 7, 0, 0, true, false, 6, 9, 6, 0},
  };
  std::vector<engine::Prefab> prefabs;
  // All ten prefabs are added before an address is taken; growing the vector later would move them
  // and leave the loaders' pointers dangling.
  for (int i = 0; i < 10; ++i) prefabs.push_back(Named("Level_" + std::to_string(i)));
  auto* loop = owned_.Make<DataSystem::IntValue>("CircleLevel");
  auto* loaded = owned_.Make<DataSystem::BoolValue>("LevelLoaded");
  for (const LoaderCase& c : cases) {
    // Clears the previous row's level, so the Find below can't be satisfied by a leftover.
    // Template 3, for instance, is expected in two rows.
    rt.DestroyAll();
    // The loader writes to this shared asset, so the start value has to be set again for every
    // row.
    loop->SetMyValue(c.loop);
    GameObject* go = GameObject::Create("LevleLoader");
    LevleLoader* loader = nullptr;
    {
      // The fields must be filled before this scope closes: no frame runs between its end and the
      // checks, so the load has already happened by then.
      engine::Runtime::BuildScope scope;
      loader = go->AddComponent<LevleLoader>();
      for (int i = 0; i < c.templates; ++i)
        loader->LevelsGameObjects.push_back(&prefabs[static_cast<size_t>(i)]);
      loader->playerLevel.ConstantValue = c.level;
      // Switches from the built-in constant to the asset, so that the loader's change to the loop
      // value can be read back through `loop`.
      loader->circleLevelValue.UseConstant = false;
      loader->circleLevelValue.Variable = loop;
      loader->levelLoaded = loaded;
      loader->loopStartLevel = c.loopStart;
      loader->manualLevelLoad = c.manual;
      loader->repeatMinMax = c.repeat;
      loader->minLevelToRepeat = c.minRepeat;
      loader->maxLevelToRepeat = c.maxRepeat;
    }
    EXPECT_EQ(loader->placedIndex(), c.placed) << c.name;
    // The index alone would only show what the loader recorded; finding the object by name shows
    // that this template was really created.
    EXPECT_NE(GameObject::Find("Level_" + std::to_string(c.placed)), nullptr) << c.name;
    EXPECT_EQ(loop->MyValue(), c.loopAfter) << c.name;
    EXPECT_TRUE(loaded->MyValue()) << c.name;
  }
  // Past the list nothing is placed, and the loop value still advances.
  rt.DestroyAll();
  // No BuildScope here: the list and the loop variable are filled in after the component is added,
  // and the load is then started by hand.
  LevleLoader* loader = GameObject::Create("LevleLoader")->AddComponent<LevleLoader>();
  for (auto& p : prefabs) loader->LevelsGameObjects.push_back(&p);
  loader->circleLevelValue.UseConstant = false;
  loader->circleLevelValue.Variable = loop;
  loop->SetMyValue(4);
  // Read just before the call, so the check is for no change and doesn't depend on the index an
  // idle loader starts with.
  const int placedBefore = loader->placedIndex();
  // Ten templates have indexes 0 to 9, so 12 is out of range: nothing is placed, yet the loop
  // value goes from 4 to 5.
  loader->LoadThisLevel(12);
  EXPECT_EQ(loader->placedIndex(), placedBefore);
  EXPECT_EQ(loop->MyValue(), 5);
  loader->gameObject().SetActive(false);
  EXPECT_FALSE(loaded->MyValue());
}

// Start, finish and knife differ only in z, so the expected share is (z - 10) / (30 - 10): 20
// gives 0.5, 5 gives -0.25 and 40 gives 1.5. The last two show that values outside 0 to 1 pass
// through.
TEST_F(PropsFixture, TrackerWritesTheUnclampedShareOfTheCourse) {
  auto* fill = owned_.Make<DataSystem::FloatValue>("ImageFillAmount");
  GameObject* knife = GameObject::Create("Knife");
  auto* tracker = GameObject::Create("ProgressionTracker")->AddComponent<ProgressionTracker>();
  tracker->imageFillAmount = fill;
  tracker->knife = &knife->transform();
  tracker->gameStart = {0, 0, 10};
  tracker->gamefinish = {0, 0, 30};
  knife->transform().SetPosition({0, 0, 20});
  tracker->StartCoroutine(tracker->Tracker());
  // Ten frames are about 0.17 s, still inside the initial wait; the 30 that follow bring the total
  // to about 0.67 s.
  Frames(10);
  EXPECT_FLOAT_EQ(fill->MyValue(), 0) << "nothing is written in the first half second";
  Frames(30);
  EXPECT_FLOAT_EQ(fill->MyValue(), 0.5f);
  knife->transform().SetPosition({0, 0, 5});
  // A single frame is enough for the moved knife to show, so after the wait the share is refreshed
  // frame by frame.
  Frames(1);
  EXPECT_FLOAT_EQ(fill->MyValue(), -0.25f);
  knife->transform().SetPosition({0, 0, 40});
  Frames(1);
  EXPECT_FLOAT_EQ(fill->MyValue(), 1.5f);
  EXPECT_EQ(tracker->GetScriptName(), "ProgressionTracker");
}

TEST_F(PropsFixture, WorldBarFillsTheCurrentLevelsCell) {
  // The fill is the level's place within its world, counted from one, over the world's length.
  // Level 7 with 5 per world: 7 % 5 = 2, plus 1 is 3, and 3 / 5 = 0.6. With 1 per world the bar is
  // full.
  struct Case {
    int level, every;
    float fill;
  };
  for (const Case c :
       {Case{0, 5, 0.2f}, Case{4, 5, 1.0f}, Case{5, 5, 0.2f}, Case{7, 5, 0.6f}, Case{3, 1, 1.0f}})
    EXPECT_FLOAT_EQ(WorldProgressionUIHandler::FillFor(c.level, c.every), c.fill)
        << c.level << " of " << c.every;

  auto* level = owned_.Make<DataSystem::IntValue>("PlayerLevel");
  auto* every = owned_.Make<DataSystem::IntValue>("WorldChangeInterval");
  // Level 4 is the fifth and last of a world of five, hence the full bar expected below.
  level->SetMyValue(4);
  every->SetMyValue(5);
  engine::Prefab cell = Named("Cell");
  GameObject* master = GameObject::Create("WorldProgression");
  auto* bar = master->AddComponent<WorldProgressionUIHandler>();
  bar->playerLevel = level;
  bar->worldChangeFrequency = every;
  bar->masterHolder = &engine::RectTransform::Of(*master);
  bar->fillImage = GameObject::Create("fillImage", &master->transform())->AddComponent<engine::Image>();
  // The cells go under this object and not directly under the holder, so the fill image isn't
  // among the children counted below.
  bar->emptyBackgroundRect = &engine::RectTransform::Of(*GameObject::Create("empty", &master->transform()));
  bar->worldProgression_EmptyBackground = &cell;
  Frames(1);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 1.0f);
  EXPECT_EQ(bar->masterHolder->sizeDelta().x, 500);
  // Five cells of 100 centred on the holder: -200, -100, 0, 100, 200.
  const auto& cells = bar->emptyBackgroundRect->transform().children();
  // An ASSERT, because the loop below indexes five children and must not run on a shorter list.
  ASSERT_EQ(cells.size(), 5u);
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(
        engine::RectTransform::Of(cells[static_cast<size_t>(i)]->gameObject()).anchoredPosition().x,
        -200.0f + 100.0f * static_cast<float>(i));
}

TEST_F(PropsFixture, PoolHandsCopiesOutInRotation) {
  engine::Prefab a = Named("Puff"), b = Named("Spark");
  auto* particles = owned_.Make<GameParticlesHolder>("GameParticlesHolder");
  // Spark is listed here and also by hand below, which sets up the duplicate; only Puff should
  // gain a new holder.
  particles->particles = {&a, &b};
  auto* pooler = GameObject::Create("ObjectPooler")->AddComponent<GameLogic::ObjectPooler>();
  GameLogic::PoolObjectHolder byHand;
  byHand.prefab = &b;
  byHand.maxCount = 3;
  // push_back stores a copy, so the filled pool has to be read through pooler->poolObjects; byHand
  // itself stays as it was.
  pooler->poolObjects.push_back(byHand);
  pooler->gameParticles = particles;
  Frames(1);
  // The hand-listed holder first; the effect already listed by hand gets no second holder.
  ASSERT_EQ(pooler->poolObjects.size(), 2u);
  EXPECT_EQ(pooler->poolObjects[0].prefab, &b);
  EXPECT_EQ(pooler->poolObjects[1].prefab, &a);
  // This holder was made from the effect list, where no count is given, and it gets ten copies;
  // the hand-made one asks for three.
  EXPECT_EQ(pooler->poolObjects[1].pooledObjects().size(), 10u);
  const auto& copies = pooler->poolObjects[0].pooledObjects();
  for (const auto& c : copies) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_FLOAT_EQ(c->transform().position().y, -100);
  }
  // Copy 1 first, copy 0 last in each cycle; an index past the end goes to the first holder.
  EXPECT_EQ(pooler->GetObjectFromPool(0), copies[1].get());
  EXPECT_EQ(pooler->GetObjectFromPool(0), copies[2].get());
  EXPECT_EQ(pooler->GetObjectFromPool(7), copies[0].get());
  EXPECT_EQ(pooler->GetObjectFromPool(0), copies[1].get());
  EXPECT_EQ(GameLogic::ObjectPooler::_aIns.get(), pooler);
}

TEST_F(PropsFixture, RepetitiveMoverStartsBackwardAndTurnsOnLocalX) {
  GameObject* parent = GameObject::Create("Rail");
  GameObject* go = GameObject::Create("Mover", &parent->transform());
  auto* mover = go->AddComponent<MoveMe>();
  mover->repetitive = true;
  mover->movementSpeed = 1;
  mover->minMaxRepetitive = 0.5f;
  // Along y and x: the turn is read on local x whatever the axis.
  mover->movementAxis = {1, 1, 0};
  // After two frames x is already negative while movingBack is still false: the flag stands for
  // the return leg toward positive x, not for the first leg.
  Frames(2);
  EXPECT_LT(go->transform().localPosition().x, 0);
  EXPECT_FALSE(mover->movingBack());
  float lowest = 0;
  // At speed 1 the limit of 0.5 takes about 30 frames; the cap of 60 makes a mover that never
  // turns fail the check below instead of hanging the test.
  for (int i = 0; i < 60 && !mover->movingBack(); ++i) {
    Frames(1);
    lowest = go->transform().localPosition().x;
  }
  EXPECT_TRUE(mover->movingBack());
  EXPECT_LE(lowest, -0.5f);
  // The turn is noticed only after a step has been made, so x may pass the limit by up to one
  // frame's travel, 1/60, plus a little rounding.
  EXPECT_GT(lowest, -0.5f - 1 / 60.f - 1e-4f);
  mover->Stop();
  const engine::Vector3 held = go->transform().localPosition();
  Frames(5);
  EXPECT_EQ(go->transform().localPosition(), held);
  // Go resumes in the direction held before Stop: the mover had already turned, so x now grows.
  mover->Go();
  Frames(5);
  EXPECT_GT(go->transform().localPosition().x, held.x);
}

TEST_F(PropsFixture, FingerAtHalfWidthCountsForNeitherHalf) {
  // Input is a single shared instance; it is reset here and again at the end so that no finger
  // state passes between tests.
  engine::Input::Instance().Reset();
  engine::InputSystem input(rt);
  GameObject* left = GameObject::Create("Left");
  auto* mover = left->AddComponent<MoveMe>();
  mover->constantMovement = false;
  mover->DualJoystic = true;
  mover->movementSpeed = 1;
  GameObject* right = GameObject::Create("Right");
  auto* rotor = right->AddComponent<RotateMe>();
  rotor->rotateContinuously = false;
  rotor->DualJoystic = true;
  rotor->myDirection = RotateMe::Directions::Y;
  Frames(1);
  // The checks at half - 1 and half + 1 are one pixel either side of the boundary, so a comparison
  // that included the middle would show up in the first case.
  const float half = static_cast<float>(engine::Screen::width() / 2);
  struct Case {
    const char* name;
    float x;
    bool moves, turns;
  };
  for (const Case c : {Case{"exactly half", half, false, false}, Case{"left of half", half - 1, true, false},
                       Case{"right of half", half + 1, false, true}}) {
    // Both objects serve all three cases, so each case starts them from zero; otherwise an earlier
    // case's movement would count as this one's.
    left->transform().SetLocalPosition({});
    right->transform().SetLocalRotation({});
    auto& in = engine::Input::Instance();
    // The finger comes to rest at x: only the updates that see it there carry movement.
    in.PointerDownPixels({c.x - 60, 400});
    Frames(1);
    in.PointerMovePixels({c.x, 400});
    Frames(2);
    // The finger is lifted and two frames run before the check, so the release is handled before
    // the next case presses again.
    in.PointerUp();
    Frames(2);
    EXPECT_EQ(left->transform().localPosition() != engine::Vector3{}, c.moves) << c.name;
    EXPECT_EQ(engine::Quaternion::Angle(right->transform().localRotation(), {}) > 0.01f, c.turns) << c.name;
  }
  engine::Input::Instance().Reset();
}

TEST_F(PropsFixture, ActivationVolumeReachesFarThenSettlesInTheVariant) {
  auto* on = owned_.Make<DataSystem::BoolValue>("UseCutPercentage");
  auto* test = owned_.Make<ABTest>("UseCutPercentageProgressionUnlockABTest");
  // The flag and the wanted value are paired by index: the test counts as the variant when `on` is
  // true.
  test->abTests = {on};
  test->criteria = {true};
  for (const bool variant : {true, false}) {
    rt.DestroyAll();
    // Set before the handler is added, so it finds this case's value from its very start.
    on->SetMyValue(variant);
    GameObject* go = GameObject::Create("ObjectActivator");
    auto* box = go->AddComponent<engine::BoxCollider>(engine::Vector3{4, 4, 12});
    box->SetIsTrigger(true);
    go->AddComponent<ObjectActivatorHandler>()->useCutProgressionPercentage = test;
    Frames(1);
    if (variant) {
      EXPECT_GT(box->size().z, 900) << "at first it reaches far ahead";
      // Together with the first frame this is about 1.5 s: the depth is on its way down but not
      // yet back at 12. The 100 frames after the branch take it past 3 s, where it must be exactly
      // 12.
      Frames(90);
      EXPECT_GT(box->size().z, 12);
      EXPECT_LT(box->size().z, 1000);
    } else {
      EXPECT_FLOAT_EQ(box->size().z, 12);
    }
    Frames(100);
    EXPECT_FLOAT_EQ(box->size().z, 12) << (variant ? "variant" : "base");
  }
}

TEST_F(PropsFixture, FollowersEaseTowardTheirTarget) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({4, 6, 8});
  GameObject* go = GameObject::Create("Follower");
  go->transform().SetPosition({2, 2, 2});
  auto* follow = go->AddComponent<FollowMe>();
  follow->objectToFollow = &target->transform();
  // The factors multiply the target's position (4, 6, 8), so the follower should come to rest at
  // (4, 0, 4).
  follow->folowAxes = {1, 0, 0.5f};
  follow->smoothFollow = 5;
  // Four seconds of easing, long enough for the remaining distance to fall below the 1e-3
  // tolerance.
  Frames(240);
  // A factor of 0 pulls that axis to 0; 0.5 follows half the target's z.
  EXPECT_NEAR(go->transform().position().x, 4, 1e-3f);
  EXPECT_NEAR(go->transform().position().y, 0, 1e-3f);
  EXPECT_NEAR(go->transform().position().z, 4, 1e-3f);
  follow->StopFollowing();
  target->transform().SetPosition({-4, 0, 0});
  Frames(30);
  EXPECT_NEAR(go->transform().position().x, 4, 1e-3f) << "stopped for good";
  // Snapping still works after StopFollowing and lands in one call with no frame run, which is why
  // the comparison is exact.
  follow->SnapToPlace();
  EXPECT_EQ(go->transform().position(), (engine::Vector3{-4, 0, 0}));

  GameObject* pickup = GameObject::Create("Pickup");
  auto* random = pickup->AddComponent<RandomFollower>();
  EXPECT_FALSE(random->Taken());
  // With false no random offset is used, so the pickup ends on the target itself.
  random->SetupFollower(&target->transform(), false);
  EXPECT_TRUE(random->Taken());
  Frames(240);
  EXPECT_EQ(random->offset(), engine::Vector3{});
  EXPECT_NEAR(engine::Vector3::Distance(pickup->transform().position(), target->transform().position()), 0,
              1e-3f);
  random->offsetMagnitude = 0.2f;
  random->SetupFollower(&target->transform(), true);
  // Offsets are random, so only their length can be checked; the small extra allows for rounding.
  EXPECT_LE(random->offset().magnitude(), 0.2f + 1e-5f) << "the first offset is scaled";
  Frames(60 * 4);
  EXPECT_LE(random->offset().magnitude(), 1.0f + 1e-5f) << "later ones are points of the unit ball";
}

}  // namespace
