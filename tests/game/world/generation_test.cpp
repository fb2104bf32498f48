// Level generation: the length formula at its ends, the pool and the newest piece, the
// checkpoint's place, the seeded choice, the bonus test, world cycling and the challenge
// course; the prize slabs' runs and labels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/flow/WorldHolder.h"
#include "game/knife/SlabHandler.h"
#include "game/world/LevelGeneration.h"
#include "game/world/PrizeSlabsMaker.h"
#include "game/world/TransformConnectionsHandler.h"
#include "tests/support/OwnedAssets.h"

namespace {

using engine::GameObject;

// A piece of length 1 along z whose name is its template's path.
engine::Prefab Piece(const std::string& path) {
  // The connection point lies 1 along z from the root, and the next piece starts there. The
  // builder keeps its own copy of the path, because it runs later, when the prefab is placed.
  return {path, [path] {
            GameObject* root = GameObject::Create(path);
            GameObject* end = GameObject::Create("connetion", &root->transform());
            end->transform().SetLocalPosition({0, 0, 1});
            root->AddComponent<TransformConnectionsHandler>()->connetion = &end->transform();
            return root;
          }};
}

// Owns the saved values, templates and worlds that a generator needs, and rebuilds the scene for
// each course. The values carry over from one Generate call to the next, so a test that runs
// several cases resets those that matter to it.
class GenerationFixture : public ::testing::Test {
 protected:
  GenerationFixture() {
    // A static flag, cleared here and again in the destructor so that a challenge test cannot
    // change the tests after it.
    GlobalDate::isChallengeMode = false;
    // The last entry counts as the newest piece; the expected names T8 and T9 below are positions
    // in this list.
    for (int i = 0; i < 10; ++i) templates.push_back(Piece("T" + std::to_string(i)));
    checkpoint = Piece("Check");
    finish = Piece("Finish");
    bonusStage = Piece("Stage");
    specials = {Piece("Z0"), Piece("Z1")};
    level = owned_.Make<DataSystem::IntValue>("PlayerLevel");
    seed = owned_.Make<DataSystem::IntValue>("LevelSeed");
    world = owned_.Make<DataSystem::IntValue>("CurrentWorld");
    interval = owned_.Make<DataSystem::IntValue>("WorldChangeInterval");
    interval->SetMyValue(5);
    useBonus = owned_.Make<DataSystem::BoolValue>("UseBonusLevel");
    bonusActive = owned_.Make<DataSystem::BoolValue>("BonusLevelActive");
    bonusPlayed = owned_.Make<DataSystem::IntValue>("CurrentBonusLevel");
    for (const char* name : {"A", "B", "C"}) {
      auto* w = owned_.Make<GameLogic::WorldHolder>(name);
      // The worlds keep pointers into `templates`, so that vector must not grow after this point,
      // or reallocation would leave them dangling. The same holds for `specials`, which the
      // generator points into.
      for (auto& t : templates) w->targetElements.push_back(&t);
      w->checkPoint = &checkpoint;
      worlds.push_back(w);
    }
    bonusWorld = owned_.Make<GameLogic::WorldHolder>("BonusWorld");
    bonusWorld->targetElements = {&bonusStage};
    bonusWorld->finishCheckPoint = &finish;
  }
  ~GenerationFixture() override { GlobalDate::isChallengeMode = false; }

  // A generator wired like the scene's; the worlds are looked up through the fixture.
  LevelGeneration* MakeGenerator() {
    // Setting the fields builds nothing yet; the course is made in OnInitialized. A test may
    // therefore still change a field on the returned generator before that call.
    GameObject* holder = GameObject::Create("targetsHolder");
    auto* gen = GameObject::Create("LevelGeneration")->AddComponent<LevelGeneration>();
    gen->playerLevel = level;
    gen->levelSeed = seed;
    gen->currentWorld = world;
    gen->worldChangeInterval = interval;
    gen->worldNames_Base = {"A", "B", "C"};
    gen->finish = &finish;
    gen->targetsHolder = &holder->transform();
    gen->z_targetElements = {&specials[0], &specials[1]};
    gen->minNumberOfTargetsInPool = 3;
    gen->minMaxNumberOfTargetsInLevel = {8, 50};
    gen->maxPlayerLevel = 130;
    gen->UseBonusLevel = useBonus;
    gen->BonusLevelActive = bonusActive;
    gen->CurrentBonusLevel = bonusPlayed;
    return gen;
  }

  // Builds level L in a fresh scene and returns the template paths in chain order.
  std::vector<std::string> Generate(int L, int s = 7) {
    // Clears the previous course, so that searches through the scene find the pieces of this level
    // alone.
    rt.DestroyAll();
    level->SetMyValue(L);
    seed->SetMyValue(s);
    // Comes before the generator starts, which loads its world by path.
    RegisterWorlds();
    LevelGeneration* gen = MakeGenerator();
    // The member still holds the last call's result, so it is cleared to show that this course
    // reported back.
    calledBack = false;
    gen->OnInitialized([this] { calledBack = true; });
    last = gen;
    std::vector<std::string> out;
    for (const engine::Prefab* p : gen->placedTemplates()) out.push_back(p->path);
    return out;
  }

  // Makes the fixture's worlds loadable under the paths the generator uses. Each factory builds a
  // new holder from the lists the fixture's world has at that moment. Paths already known are
  // skipped, so the function can be called before every course.
  void RegisterWorlds() {
    auto& db = engine::AssetDatabase::Instance();
    for (size_t i = 0; i < worlds.size(); ++i) {
      const std::string path = std::string(LevelGeneration::kWorldsPath) + worlds[i]->name();
      if (!db.IsRegistered(path)) {
        GameLogic::WorldHolder* source = worlds[i];
        db.Register(path, [source] {
          auto w = std::make_unique<GameLogic::WorldHolder>();
          w->targetElements = source->targetElements;
          w->checkPoint = source->checkPoint;
          return w;
        });
      }
    }
    if (!db.IsRegistered(LevelGeneration::kBonusWorldPath)) {
      GameLogic::WorldHolder* source = bonusWorld;
      db.Register(LevelGeneration::kBonusWorldPath, [source] {
        auto w = std::make_unique<GameLogic::WorldHolder>();
        w->targetElements = source->targetElements;
        // The bonus world takes a finish checkpoint where the ordinary worlds take a checkpoint.
        w->finishCheckPoint = source->finishCheckPoint;
        return w;
      });
    }
  }

  OwnedAssets owned_;
  std::vector<engine::Prefab> templates, specials;
  engine::Prefab checkpoint, finish, bonusStage;
  std::vector<GameLogic::WorldHolder*> worlds;
  GameLogic::WorldHolder* bonusWorld = nullptr;
  DataSystem::IntValue *level = nullptr, *seed = nullptr, *world = nullptr, *interval = nullptr,
                       *bonusPlayed = nullptr;
  DataSystem::BoolValue *useBonus = nullptr, *bonusActive = nullptr;
  LevelGeneration* last = nullptr;
  bool calledBack = false;
  // Declared last and so destroyed first: the scene goes away while the templates and saved values
  // its objects point to still exist.
  engine::Runtime rt;
};

// The level is remapped from minPool..maxLevel to x..y and cut to a whole number: level 50 gives 8
// + 42 * 47 / 127 = 23.5, so 23. Level 0 counts as level 8, the value of x, and so gives the same
// 8 + 42 * 5 / 127 = 9.7, so 9. Level 40 with a maximum of 20 would give 99 and is held at 50.
TEST(LevelGenerationFormula, LengthAndPoolAtTheirEnds) {
  struct Case {
    const char* name;
    int level, minPool, maxLevel;
    float x, y;
    int length;
  };
  const Case cases[] = {
      {"level 0 takes the minimum's place on the remap", 0, 3, 130, 8, 50, 9},
      {"level at x", 8, 3, 130, 8, 50, 9},
      {"level 50 of 130", 50, 3, 130, 8, 50, 23},
      {"level at y", 50, 3, 50, 8, 50, 50},
      {"past the maximum level the clamp holds at y", 40, 3, 20, 8, 50, 50},
      {"an empty input range gives x", 30, 10, 10, 8, 50, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelGeneration::CourseLength(c.level, c.minPool, c.maxLevel, c.x, c.y), c.length) << c.name;

  // The pool is level + x, raised to the minimum and then held at the number of templates: 0 + 2
  // is raised to 5, 1 + 8 stays 9, and 5 + 8 = 13 is held at 10. The list size is applied last,
  // which is why a minimum of 12 still gives 10.
  struct Pool {
    const char* name;
    int level, minPool, templates;
    float x;
    int pool;
  };
  const Pool pools[] = {
      {"x + L within the minimum", 0, 5, 10, 2, 5},
      {"x + L", 1, 3, 10, 8, 9},
      {"level past the list takes the list", 12, 3, 10, 8, 10},
      {"x + L past the list is held at the list", 5, 3, 10, 8, 10},
      {"a minimum above the list never exceeds it", 0, 12, 10, 2, 10},
  };
  for (const Pool& p : pools)
    EXPECT_EQ(LevelGeneration::PoolSize(p.level, p.minPool, p.templates, p.x), p.pool) << p.name;
}

TEST_F(GenerationFixture, NewestPieceFirstWhileThePoolIsSmallerThanTheList) {
  // Levels 0 and 1: pools of 8 and 9 of 10 templates.
  for (int L : {0, 1}) {
    const auto course = Generate(L);
    ASSERT_FALSE(course.empty());
    // The course opens with the template just after the pool: a pool of 8 holds T0 to T7, so level
    // 0 starts with T8. At level 2 the pool holds all ten, there is no template after it, and the
    // first piece is drawn as well.
    EXPECT_EQ(course.front(), "T" + std::to_string(8 + L)) << "level " << L;
    // The checkpoint takes the place of a piece instead of being added, so the length equals the
    // planned number.
    EXPECT_EQ(static_cast<int>(course.size()), last->numberOfTargets);
    EXPECT_TRUE(calledBack);
  }
  // From level 2 the pool is the whole list: every piece is drawn, and over some courses
  // the first is not always the last template.
  bool varied = false;
  for (int s = 0; s < 8; ++s) varied = varied || Generate(2, s).front() != "T9";
  EXPECT_TRUE(varied);
}

// The placed pieces' positions, as bit patterns.
std::vector<uint32_t> PlacedBits() {
  // Comparing bits demands exactly equal positions, with no tolerance, and also the same order of
  // pieces in the scene.
  std::vector<uint32_t> bits;
  for (auto* p : engine::FindObjectsOfType<TransformConnectionsHandler>()) {
    const engine::Vector3 v = p->transform().position();
    for (float f : {v.x, v.y, v.z}) {
      uint32_t u = 0;
      std::memcpy(&u, &f, sizeof u);
      bits.push_back(u);
    }
  }
  return bits;
}

TEST_F(GenerationFixture, SameSeedAndLevelGiveTheSameCourse) {
  const auto a = Generate(4, 11);
  // Must be read before the second Generate, which destroys these pieces.
  const auto bitsA = PlacedBits();
  const auto b = Generate(4, 11);
  EXPECT_EQ(a, b);
  EXPECT_EQ(bitsA, PlacedBits());
  // Two seeds may happen to give the same course, so one different course among eight other seeds
  // is enough.
  bool differs = false;
  for (int s = 12; s < 20 && !differs; ++s) differs = Generate(4, s) != a;
  EXPECT_TRUE(differs);
}

TEST_F(GenerationFixture, CheckpointHalfWayOnlyOnCoursesOfSixOrMore) {
  struct Case {
    int pieces;
    int checkpointAt;  // -1: none
  };
  // The place is half the length, rounded down: 6 / 2 = 3 and 9 / 2 = 4. Five pieces are one too
  // few for a checkpoint.
  for (const Case c : {Case{6, 3}, Case{5, -1}, Case{9, 4}, Case{1, -1}}) {
    rt.DestroyAll();
    RegisterWorlds();
    level->SetMyValue(3);
    LevelGeneration* gen = MakeGenerator();
    // Equal minimum and maximum fix the length whatever the level. This has to be set between
    // making and starting the generator, so the test does not go through Generate.
    gen->minMaxNumberOfTargetsInLevel = {static_cast<float>(c.pieces), static_cast<float>(c.pieces)};
    gen->OnInitialized([] {});
    std::vector<std::string> course;
    for (const engine::Prefab* p : gen->placedTemplates()) course.push_back(p->path);
    ASSERT_EQ(static_cast<int>(course.size()), c.pieces);
    for (int i = 0; i < c.pieces; ++i)
      EXPECT_EQ(course[static_cast<size_t>(i)] == "Check", i == c.checkpointAt)
          << c.pieces << " pieces, at " << i;
  }
}

TEST_F(GenerationFixture, PiecesConnectEndToEndAndTheFinishClosesTheChain) {
  Generate(3);
  const auto pieces = engine::FindObjectsOfType<TransformConnectionsHandler>();
  // Each piece is 1 long and starts where the last ended; the finish comes last.
  float z = 0;
  // The finish is not among the placed templates, so it is looked for in the scene. Its z is
  // checked like that of any other piece, which shows that it is joined to the chain.
  int finishes = 0;
  for (auto* p : pieces) {
    if (p->gameObject().name() == "connetion") continue;
    EXPECT_FLOAT_EQ(p->transform().position().z, z) << p->gameObject().name();
    finishes += p->gameObject().name() == "Finish";
    z += 1;
  }
  EXPECT_EQ(finishes, 1);
}

// `played` is the level whose bonus was last given. At level 5 a value of 0 opens the bonus and a
// value of 5 blocks it; at level 10 the 5 no longer blocks. Level 0 is also a multiple of 5 and
// differs from -1, so it has to be excluded by a rule of its own.
TEST_F(GenerationFixture, BonusLevelComesOnceAtMultiplesOfTheInterval) {
  useBonus->SetMyValue(true);
  struct Case {
    const char* name;
    int level, played;
    bool bonus;
  };
  const Case cases[] = {
      {"level 0 never", 0, -1, false},         {"level 1 never", 1, -1, false},
      {"level 5 first time", 5, 0, true},      {"level 5 after its bonus", 5, 5, false},
      {"level 6 is no multiple", 6, 0, false}, {"level 10", 10, 5, true},
  };
  for (const Case& c : cases) {
    bonusPlayed->SetMyValue(c.played);
    // The flag is a saved value that outlasts the course, so without this a bonus in one case
    // would show up in the next.
    bonusActive->SetMyValue(false);
    const auto course = Generate(c.level);
    EXPECT_EQ(bonusActive->MyValue(), c.bonus) << c.name;
    EXPECT_EQ(!course.empty() && course.front() == "Stage", c.bonus) << c.name;
    EXPECT_TRUE(calledBack) << c.name << ": the chain goes on after a bonus level too";
  }
  // Level 5 with nothing played is the same input that gave a bonus above, so the switch alone
  // makes the difference.
  useBonus->SetMyValue(false);
  bonusPlayed->SetMyValue(0);
  Generate(5);
  EXPECT_NE(last->placedTemplates().front()->path, "Stage") << "switched off, level 5 is a normal course";
}

// The saved level itself is corrected to 0, not just the copy used for building, and the course
// opens with T8 like any level 0.
TEST_F(GenerationFixture, NegativeLevelFromADamagedSaveBuildsLevelZero) {
  Generate(-7);
  EXPECT_EQ(level->MyValue(), 0);
  EXPECT_EQ(world->MyValue(), 0);
  EXPECT_EQ(last->placedTemplates().front()->path, "T8");
  EXPECT_TRUE(calledBack);
}

// The world is level / 5, wrapped at three worlds: level 11 gives 2, and level 15 gives 3, which
// wraps to 0. The loaded name must follow the index, 0 to 2 standing for A to C.
TEST_F(GenerationFixture, WorldChangesEveryIntervalAndCycles) {
  const int expected[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0};
  for (int L = 0; L < 16; ++L) {
    Generate(L);
    EXPECT_EQ(world->MyValue(), expected[L]) << "level " << L;
    EXPECT_EQ(last->loadedWorld, std::string(1, static_cast<char>('A' + expected[L])));
  }
}

TEST_F(GenerationFixture, ChallengeCourseStartsSpecialAndNeverHasTwoSpecialsTogether) {
  GlobalDate::isChallengeMode = true;
  for (int run = 0; run < 10; ++run) {
    const auto course = Generate(3);
    ASSERT_GE(course.size(), 30u);
    ASSERT_LE(course.size(), 49u);
    // The first letter is enough to tell a special piece, because ordinary templates start with T
    // and the specials with Z.
    EXPECT_EQ(course.front()[0], 'Z');
    for (size_t i = 1; i < course.size(); ++i)
      EXPECT_FALSE(course[i][0] == 'Z' && course[i - 1][0] == 'Z') << "run " << run << " at " << i;
    for (const auto& p : course) EXPECT_NE(p, "Check");
  }
}

TEST(PrizeSlabs, TenSlabsInFourRunsWithTheirLabels) {
  OwnedAssets owned;
  engine::Runtime rt;
  bool sawJackpot = false, sawPlain = false;
  // Whether the jackpot appears is drawn at random, so the scene is rebuilt several times and each
  // result is checked against the list for its own ending.
  for (int attempt = 0; attempt < 12; ++attempt) {
    rt.DestroyAll();
    GameObject* finish = GameObject::Create("Finish");
    GameObject* holder = GameObject::Create("prizeSlabsHolder", &finish->transform());
    for (int i = 0; i < 10; ++i) {
      GameObject* slab = GameObject::Create("Slab_" + std::to_string(i), &holder->transform());
      slab->transform().SetPosition({0, 0, static_cast<float>(i)});
    }
    PrizeSlabsMaker* maker = nullptr;
    {
      // Enabled once its fields are set, as a prefab's components are.
      engine::Runtime::BuildScope scope;
      maker = finish->AddComponent<PrizeSlabsMaker>();
      maker->prizeSlabsHolder = &holder->transform();
      maker->multipliers = {2, 3, 5, 10};
      for (int i = 0; i < 4; ++i) {
        maker->circleMaterials.push_back(engine::Material::Create(engine::Color::white()));
        maker->availableTextFields.push_back(
            GameObject::Create("Label_" + std::to_string(i))->AddComponent<engine::PackageText>());
      }
      maker->txt_jackPotChunks = GameObject::Create("JackPot")->AddComponent<engine::PackageText>();
    }

    // Ten slabs in four runs have a step of 10 / 4 = 2, and the last run takes the rest: slabs
    // 0-1, 2-3, 4-5 and 6-9.
    EXPECT_EQ(maker->chunks, (std::vector<int>{2, 4, 6, 10}));
    // Each label hangs on the slab halfway between the start and the end of its run: (0 + 2) / 2 =
    // 1 for the first and (6 + 10) / 2 = 8 for the last.
    const int labelSlabs[] = {1, 3, 5, 8};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(maker->availableTextFields[static_cast<size_t>(i)]->transform().parent()->gameObject().name(),
                "Slab_" + std::to_string(labelSlabs[i]));
    // Stops the test if slabs are missing, since the next line reads the first one.
    ASSERT_EQ(maker->slabs.size(), 10u);
    const bool jackpot = maker->slabs[0]->myScore == PrizeSlabsMaker::kJackPot;
    // With the jackpot first every later slab moves one multiplier along.
    const std::vector<int> plain{2, 2, 3, 3, 5, 5, 10, 10, 10, 10};
    // Slab 0 becomes the jackpot, slab 1 takes 3 instead of 2, and slabs 2-3 take 5. The last run
    // has no further multiplier to move to and keeps 10.
    const std::vector<int> withJackpot{50, 3, 5, 5, 10, 10, 10, 10, 10, 10};
    std::vector<int> scores;
    for (auto* s : maker->slabs) scores.push_back(s->myScore);
    EXPECT_EQ(scores, jackpot ? withJackpot : plain);
    (jackpot ? sawJackpot : sawPlain) = true;
    // The first label sits on slab 1, so it must show that slab's score, which is 3 once the
    // jackpot has moved the multipliers. The last label reads 10X either way.
    EXPECT_EQ(maker->availableTextFields[0]->text(), jackpot ? "3X" : "2X");
    EXPECT_EQ(maker->availableTextFields[3]->text(), "10X");
    // The jackpot text is checked only when the jackpot was drawn; it then belongs on the first
    // slab.
    if (jackpot) {
      EXPECT_EQ(maker->txt_jackPotChunks->text(), "50X");
      EXPECT_EQ(maker->txt_jackPotChunks->transform().parent()->gameObject().name(), "Slab_0");
    }
  }
  // Twelve draws at 60 % see both endings (the engine's generator is seeded the same each run).
  EXPECT_TRUE(sawJackpot);
  EXPECT_TRUE(sawPlain);
}

}  // namespace
