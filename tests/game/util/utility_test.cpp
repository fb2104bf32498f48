/*
 * Tests the game's shared helpers for ranges, chunks, shuffling, layer masks, vectors, bounds,
 * ground lookup, debug text and delayed callbacks. Remapping and equal chunks run from parameter
 * tables, so a new case is one more row; the random helpers are checked by properties that must
 * hold for any draw. Tests that place objects, cast onto colliders or wait for time keep an engine
 * runtime alive while they do so. Random seeds and debug-log settings are shared state: the seeded
 * tests set theirs first, and the logging test restores what it changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/util/ExtensionMethods.h"
#include "game/util/Utility.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Input and output ranges may run downwards, and the value may lie outside the input range.
struct RemapCase {
  float iMin, iMax, oMin, oMax, v, expected;
};

class RemapValues : public ::testing::TestWithParam<RemapCase> {};

TEST_P(RemapValues, IsLinearAndNeverClamps) {
  const auto c = GetParam();
  EXPECT_NEAR(Utility::RemapValues(c.iMin, c.iMax, c.oMin, c.oMax, c.v), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemapValues,
                         ::testing::Values(RemapCase{20, 55, 0, 3, 60, 3.4286f},   // past the end
                                           RemapCase{1, 0, 0, 5, 0.25f, 3.75f},    // reversed input
                                           RemapCase{-1, 1, 5, 1, -1, 5},          // knife spin, far end
                                           RemapCase{-1, 1, 5, 1, 1, 1},           // knife spin, landing
                                           RemapCase{0, 10, 0, 100, -5, -50},      // below the start
                                           // Degenerate ranges give the low end, not NaN.
                                           RemapCase{2, 2, 1, 5, 3, 1},
                                           RemapCase{0, 0, 1, 2, 0, 1},  // a mixer with no pitch steps
                                           RemapCase{0, 10, 1, 2, 1, 1.1f}));

// 5 lies one and a half widths above 2 in the range 2..4, and the result stays 1.5 rather than
// being cut to 1. Equal ends return 0 before any division can give infinity or NaN.
TEST(InverseLerp, ExtrapolatesAndADegenerateRangeGivesZero) {
  EXPECT_FLOAT_EQ(Utility::InverseLerpCUstom(2, 4, 5), 1.5f);
  EXPECT_FLOAT_EQ(Utility::InverseLerpCUstom(3, 3, 5), 0);
}

// `expected` holds the end of each run counted from the start, so in a division that succeeds the
// last entry equals the total.
struct ChunkCase {
  int total, chunks;
  std::vector<int> expected;
};

class EqualChunks : public ::testing::TestWithParam<ChunkCase> {};

// 10 in 4 has a step of 10 / 4 = 2, so the ends are 2, 4, 6, and the last run reaches 10 and is 4
// long. A total smaller than the count gives zeros, and a count of zero or less gives an empty
// list.
TEST_P(EqualChunks, RemainderGoesToTheLastRun) {
  const auto c = GetParam();
  EXPECT_EQ(Utility::GetEqualChunks(c.total, c.chunks), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualChunks,
                         ::testing::Values(ChunkCase{10, 4, {2, 4, 6, 10}}, ChunkCase{3, 4, {0, 0, 0, 0}},
                                           ChunkCase{8, 4, {2, 4, 6, 8}}, ChunkCase{-1, 3, {0, 0, 0}},
                                           ChunkCase{5, 0, {}}, ChunkCase{7, 1, {7}},
                                           // Odd inputs.
                                           ChunkCase{9, 2, {4, 9}}, ChunkCase{0, 2, {0, 0}},
                                           ChunkCase{5, -2, {}}, ChunkCase{11, 4, {2, 4, 6, 11}}));

// The equal ends would be 8, 16, 24, 32 and 40. Whatever the seed moves, no run may become empty,
// hence the strict order, and the last end must stay 40 or a loop over the runs would miss items.
TEST(RandomChunks, StayOrderedAndEndAtTheTotal) {
  for (uint32_t seed = 1; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<int> c = Utility::GetRandomChunksFOrLoop(40, 5);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c.back(), 40);
    for (size_t i = 1; i < c.size(); ++i) EXPECT_LT(c[i - 1], c[i]) << "seed " << seed;
  }
  EXPECT_EQ(Utility::GetRandomChunksFOrLoop(0, 3), (std::vector<int>{0, 0, 0}));
}

// Every total and count: ends increase, only inner ends move (and only back), the last is
// the total; runs too short to exist leave every slot 0.
TEST(RandomChunks, InvariantsOverAllSmallInputs) {
  // One seed for the whole sweep: a failing combination comes up again on the next run, and the
  // trace names it.
  engine::Random::InitState(7);
  for (int total = -2; total <= 40; ++total)
    for (int chunks = 1; chunks <= 7; ++chunks)
      for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(std::to_string(total) + " in " + std::to_string(chunks));
        const std::vector<int> ends = Utility::GetRandomChunksFOrLoop(total, chunks);
        ASSERT_EQ(static_cast<int>(ends.size()), chunks);
        // With fewer items than runs there is no valid division; the list keeps its size and holds
        // only zeros.
        if (total <= 0 || total < chunks) {
          EXPECT_TRUE(std::all_of(ends.begin(), ends.end(), [](int e) { return e == 0; }));
          continue;
        }
        // The equal division is the upper limit: the first end must match it, and the inner ends
        // may come earlier but not later.
        const std::vector<int> equal = Utility::GetEqualChunks(total, chunks);
        EXPECT_EQ(ends.front(), equal.front());
        EXPECT_EQ(ends.back(), total);
        for (int i = 0; i + 1 < chunks; ++i) {
          EXPECT_LT(ends[i], ends[i + 1]);
          EXPECT_LE(ends[i], equal[i]);
        }
      }
  // The sweep would also pass if the function returned equal chunks. For 40 in 4 the second equal
  // end is 20, so a smaller value must turn up at least once.
  int shortened = 0;
  for (int round = 0; round < 50; ++round) shortened += Utility::GetRandomChunksFOrLoop(40, 4)[1] < 20;
  EXPECT_GT(shortened, 0);
}

TEST(Shuffle, SameSeedSameOrderAndOneElementUnchanged) {
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
  Utility::ShuffleArray(a, 9);
  Utility::ShuffleArray(b, 9);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> one{42};
  EXPECT_EQ(Utility::ShuffleArray(one, 3), (std::vector<int>{42}));
  std::vector<int> none;
  EXPECT_TRUE(Utility::ShuffleArray(none, 3).empty());
  std::vector<int> c{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, d = c;
  EXPECT_NE(Utility::ShuffleArray(c, 11), Utility::ShuffleArray(d, 12)) << "other seeds, other orders";
}

// Bits 3 and 9 together give 9, since the highest bit wins, and an empty mask gives -1. Layer
// numbers wrap at 32, so layer 35 is tested as layer 3.
TEST(Layers, HighestSetBitAndMaskTest) {
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer((1u << 3) | (1u << 9)), 9);
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer(0), -1);
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer(1u << 31), 31);
  EXPECT_TRUE(ExtensionMethods::IsInMask(35, 1u << 3));
  EXPECT_FALSE(ExtensionMethods::IsInMask(4, 1u << 3));
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer(-1), 31);
  EXPECT_TRUE(ExtensionMethods::IsInMask(-1, static_cast<int>(1u << 31)));  // −1 mod 32 is 31
}

TEST(Vectors, ExtensionHelpers) {
  // The height is ignored: 3 across and 4 along give 5, although the points are 7 apart in y.
  EXPECT_FLOAT_EQ(ExtensionMethods::DistanceFlat({0, 5, 0}, {3, -2, 4}), 5);
  EXPECT_EQ(ExtensionMethods::WithAddZ(Vector3{1, 2, 3}, 2), Vector3(1, 2, 5));
  EXPECT_EQ(ExtensionMethods::FlattenedXY(Vector3{1, 2, 3}), Vector3(1, 2, 0));
  // The axis has length 2 and must be normalised inside; projecting on it as it stands would give
  // z = 20 instead of 5.
  EXPECT_EQ(ExtensionMethods::NearestPointOnAxis({0, 0, 2}, {3, 4, 5}), Vector3(0, 0, 5));
  // The line runs along x through (0, 1, 1), so x comes from the point and y and z from the line.
  EXPECT_EQ(ExtensionMethods::NearestPointOnLine({1, 0, 0}, {3, 4, 5}, {0, 1, 1}, true), Vector3(3, 1, 1));
  for (int i = 0; i < 50; ++i) {
    const Vector3 r = ExtensionMethods::RandomizeX({9, 2, 3}, 1.5f);
    // The old x of 9 is replaced, not shifted; otherwise the result would be well outside 1.5.
    EXPECT_LE(std::fabs(r.x), 1.5f);
    EXPECT_EQ(r.y, 2);
  }
  // Unlike RemapValues, this holds the factor at 1, so 2 does not overshoot to 20.
  EXPECT_EQ(ExtensionMethods::LerpMe({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
  EXPECT_EQ(ExtensionMethods::WithZ(Vector2{1, 2}, 3), (Vector3{1, 2, 3}));
  EXPECT_EQ(ExtensionMethods::FlattenedZY({1, 2, 3}), (Vector3{0, 2, 3}));
  EXPECT_EQ(ExtensionMethods::ONE({4, 5, 6}), Vector3::one());
  engine::Random::InitState(5);
  for (int i = 0; i < 200; ++i) {
    const Vector3 d = ExtensionMethods::RandomDirection({}, {10, 4, -2});
    EXPECT_FLOAT_EQ(d.y, 4);  // stays at the starting point's height
    EXPECT_LE(ExtensionMethods::DistanceFlat(d, {10, 4, -2}), 1.0f + 1e-5f);
  }
}

TEST(Bounds, EncloseActiveRenderersOrZeroBoxAtPosition) {
  engine::Runtime rt;
  engine::GameObject* root = engine::GameObject::Create("root");
  root->transform().SetPosition({1, 2, 3});
  // With no renderer below it the root still gives a usable box: zero size, at its own position
  // rather than at the world origin.
  const engine::Bounds empty = Utility::GetMaxBoundsOmniKnowing(*root);
  EXPECT_EQ(empty.center, Vector3(1, 2, 3));
  EXPECT_EQ(empty.size(), Vector3::zero());

  auto mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}));
  // Unit cubes at local x 0 and 4 under a root at x = 1 have their centres at 1 and 5, so the
  // joint box runs from 0.5 to 5.5.
  for (float x : {0.0f, 4.0f}) {
    engine::GameObject* child = engine::GameObject::Create("c", &root->transform());
    child->transform().SetLocalPosition({x, 0, 0});
    child->AddComponent<engine::MeshFilter>(mesh);
    child->AddComponent<engine::MeshRenderer>();
  }
  const engine::Bounds b = Utility::GetMaxBoundsOmniKnowing(*root);
  EXPECT_NEAR(b.min().x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.max().x, 5.5f, 1e-4f);
  // Switching off the far cube leaves the near one, which ends at 1 + 0.5 = 1.5.
  root->transform().GetChild(1)->gameObject().SetActive(false);
  EXPECT_NEAR(Utility::GetMaxBoundsOmniKnowing(*root).max().x, 1.5f, 1e-4f);
}

// The out value starts as something else to show that it is written even on failure: it becomes
// the requested centre while the result is false.
TEST(Navmesh, NoNavigationMeshMeansNoPoint) {
  Vector3 hit{9, 9, 9};
  EXPECT_FALSE(Utility::RandomPositionOnNavmesh({1, 2, 3}, hit));
  EXPECT_EQ(hit, Vector3(1, 2, 3));
}

// Gives each test a new runtime, so objects from one test are not found by the next.
class UtilityScene : public ::testing::Test {
 protected:
  engine::Runtime rt;
};

// The ground's top face is at -1 + 2 / 2 = 0, found from a point 30 above it. When the mask names
// another layer, or the point is beside the box, the input comes back as it was.
TEST_F(UtilityScene, TerrainPositionIsTheGroundUnderThePoint) {
  engine::GameObject* ground = engine::GameObject::Create("ground");
  ground->transform().SetPosition({0, -1, 0});
  ground->AddComponent<engine::BoxCollider>(Vector3{10, 2, 10});
  ground->SetLayer(8);
  const Vector3 hit = Utility::GetTerrainPosition({2, 30, 3}, 1 << 8);
  EXPECT_NEAR(hit.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.x, 2.0f, 1e-4f);
  EXPECT_EQ(Utility::GetTerrainPosition({2, 30, 3}, 1 << 9), (Vector3{2, 30, 3}));    // other layers
  EXPECT_EQ(Utility::GetTerrainPosition({50, 30, 3}, 1 << 8), (Vector3{50, 30, 3}));  // off the ground
}

TEST_F(UtilityScene, DebugTextLogsOnlyInDebugBuilds) {
  std::vector<std::string> lines;
  // Captures the local list by reference and therefore has to be taken off again at the end of the
  // test.
  const int sink =
      engine::Debug::AddSink([&](engine::LogLevel, const std::string& l) { lines.push_back(l); });
  engine::Debug::SetStderrEnabled(false);
  engine::GameObject* sender = engine::GameObject::Create("Knife");
  // Kept so that the end of the test can restore the build flag it found, whichever way it was
  // set.
  const bool wasDebug = engine::Debug::isDebugBuild();

  engine::Debug::SetDebugBuild(false);
  Utility::DebugText("quiet");
  Utility::DebugText("quiet", "red");
  EXPECT_TRUE(lines.empty());

  engine::Debug::SetDebugBuild(true);
  Utility::DebugText("a", "yellow");
  Utility::DebugText("b");
  Utility::DebugText("c", sender);
  Utility::DebugText("d", "green", sender);
  Utility::DebugText("e", "green", nullptr);
  // One line per call, in call order. A null sender in the last one must print no sender text
  // instead of being read.
  const std::vector<std::string> expected = {
      "<color=yellow>#QuilloLOG_ a</color>",
      "<color=red>#</color><color=white>QuilloLOG_ b</color>",
      "<color=red>#</color><color=white>QuilloLOG_ c  sender: Knife</color>",
      "<color=green>#</color><color=green>QuilloLOG_ d  sender: Knife</color>",
      "<color=green>#</color><color=green>QuilloLOG_ e</color>",
  };
  EXPECT_EQ(lines, expected);

  engine::Debug::SetDebugBuild(wasDebug);
  engine::Debug::SetStderrEnabled(true);
  engine::Debug::RemoveSink(sink);
}

struct Host : engine::Component {};

// The first callback runs inside OnComplete. The delayed one is due at 0.5 s, so it is absent at
// 0.4 s and present at 0.6 s, and the total of 2 shows that it ran once.
TEST_F(UtilityScene, OnCompleteDelayWaitsGameTime) {
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  int calls = 0;
  ExtensionMethods::OnComplete(*host, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  host->StartCoroutine(ExtensionMethods::OnCompleteDelay(
      *host, [&] { ++calls; }, 0.5f));
  rt.Run(0.4f);
  EXPECT_EQ(calls, 1);
  rt.Run(0.2f);
  EXPECT_EQ(calls, 2);
  host->StartCoroutine(ExtensionMethods::OnCompleteDelay(*host, nullptr, 0.1f));
  rt.Run(0.2f);  // no callback given: nothing to call
}

}  // namespace
