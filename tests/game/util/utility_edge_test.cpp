/*
 * Exercises the game's utility and extension helpers at the limits of their input: ranges of zero
 * width, totals too small for their chunks, masks with the top bit set, rays that hit nothing and
 * a missing callback. The calculations run without an engine runtime, while the terrain, logging
 * and delay tests use a scene fixture that owns one. Chunk and direction tests draw from the
 * engine's shared random generator, so they seed it first to make a failure repeatable. The
 * logging test changes settings that belong to the whole process and has to restore them before it
 * ends.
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
#include "game/util/ExtensionMethods.h"
#include "game/util/Utility.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// A zero-width input range would divide by zero, so the remap gives the low output and the inverse
// lerp gives 0. Neither clamps otherwise: (5 - 2) / (4 - 2) = 1.5.
TEST(UtilityEdges, DegenerateRangesGiveTheLowEndNotNaN) {
  EXPECT_FLOAT_EQ(Utility::RemapValues(2, 2, 1, 5, 3), 1);
  EXPECT_FLOAT_EQ(Utility::RemapValues(0, 0, 1, 2, 0), 1);  // a mixer with no pitch steps
  EXPECT_FLOAT_EQ(Utility::RemapValues(0, 10, 1, 2, 1), 1.1f);
  EXPECT_FLOAT_EQ(Utility::InverseLerpCUstom(2, 4, 5), 1.5f);
  EXPECT_FLOAT_EQ(Utility::InverseLerpCUstom(3, 3, 5), 0);
}

// The results are running end positions, not sizes. For 11 in 4 the step is 11 / 4 = 2, giving 2,
// 4, 6, and the last end takes the remainder up to 11. A negative count gives an empty list.
TEST(UtilityEdges, EqualChunksOfOddInputs) {
  struct Case {
    int total, chunks;
    std::vector<int> expected;
  } cases[] = {{9, 2, {4, 9}}, {0, 2, {0, 0}}, {5, -2, {}}, {11, 4, {2, 4, 6, 11}}};
  for (const Case& c : cases)
    EXPECT_EQ(Utility::GetEqualChunks(c.total, c.chunks), c.expected) << c.total << " in " << c.chunks;
}

// Every total and count: ends increase, only inner ends move (and only back), the last is
// the total; runs too short to exist leave every slot 0.
TEST(UtilityEdges, RandomChunkInvariantsOverAllSmallInputs) {
  engine::Random::InitState(7);
  for (int total = -2; total <= 40; ++total)
    for (int chunks = 1; chunks <= 7; ++chunks)
      for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(std::to_string(total) + " in " + std::to_string(chunks));
        const std::vector<int> ends = Utility::GetRandomChunksFOrLoop(total, chunks);
        ASSERT_EQ(static_cast<int>(ends.size()), chunks);
        // Fewer items than chunks cannot give each chunk one, so the zeros stand for no division
        // at all; the list still has one slot per chunk.
        if (total <= 0 || total < chunks) {
          EXPECT_TRUE(std::all_of(ends.begin(), ends.end(), [](int e) { return e == 0; }));
          continue;
        }
        const std::vector<int> equal = Utility::GetEqualChunks(total, chunks);
        EXPECT_EQ(ends.front(), equal.front());
        EXPECT_EQ(ends.back(), total);
        for (int i = 0; i + 1 < chunks; ++i) {
          EXPECT_LT(ends[i], ends[i + 1]);
          EXPECT_LE(ends[i], equal[i]);
        }
      }
  int shortened = 0;
  // Equal chunks would pass all the checks above. Here the second equal end is 20, so at least one
  // smaller value in fifty rounds shows that ends really move.
  for (int round = 0; round < 50; ++round) shortened += Utility::GetRandomChunksFOrLoop(40, 4)[1] < 20;
  EXPECT_GT(shortened, 0);
}

TEST(UtilityEdges, ShuffleOfNothingAndOtherSeeds) {
  std::vector<int> none;
  EXPECT_TRUE(Utility::ShuffleArray(none, 3).empty());
  std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, b = a;
  EXPECT_NE(Utility::ShuffleArray(a, 11), Utility::ShuffleArray(b, 12));
}

// -1 has all 32 bits set, so its highest layer is 31. A random direction is a point at most 1 away
// on the ground plane from the second argument, with a small allowance for rounding.
TEST(UtilityEdges, MasksAndVectors) {
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer(-1), 31);
  EXPECT_TRUE(ExtensionMethods::IsInMask(-1, static_cast<int>(1u << 31)));  // −1 mod 32 is 31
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

class UtilityEdgeScene : public ::testing::Test {
 protected:
  engine::Runtime rt;
};

// The box is 2 high and centred at y = -1, so its top is at 0. It reaches 5 to each side, so x =
// 50 misses it. A miss returns the given point unchanged, height included.
TEST_F(UtilityEdgeScene, TerrainPositionIsTheGroundUnderThePoint) {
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

TEST_F(UtilityEdgeScene, DebugTextLogsOnlyInDebugBuilds) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it must be removed before this test returns.
  const int sink =
      engine::Debug::AddSink([&](engine::LogLevel, const std::string& l) { lines.push_back(l); });
  engine::Debug::SetStderrEnabled(false);
  engine::GameObject* sender = engine::GameObject::Create("Knife");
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
  // The call with a colour and no sender puts the whole line in one tag; the others colour the #
  // separately. Text is white when no colour is given, and a null sender leaves out the sender
  // part.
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

// An empty component, needed because coroutines are started on one.
struct Host : engine::Component {};

// OnComplete calls back at once, which makes the count 1. The 0.5 s delay has not run out after
// 0.4 s and has after 0.6 s.
TEST_F(UtilityEdgeScene, OnCompleteDelayWaitsGameTime) {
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
