#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/util/ExtensionMethods.h"
#include "game/util/Utility.h"

using engine::Vector3;

namespace {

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
                                           RemapCase{0, 10, 0, 100, -5, -50}));    // below the start

struct ChunkCase {
  int total, chunks;
  std::vector<int> expected;
};

class EqualChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(EqualChunks, RemainderGoesToTheLastRun) {
  const auto c = GetParam();
  EXPECT_EQ(Utility::GetEqualChunks(c.total, c.chunks), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualChunks,
                         ::testing::Values(ChunkCase{10, 4, {2, 4, 6, 10}}, ChunkCase{3, 4, {0, 0, 0, 0}},
                                           ChunkCase{8, 4, {2, 4, 6, 8}}, ChunkCase{-1, 3, {0, 0, 0}},
                                           ChunkCase{5, 0, {}}, ChunkCase{7, 1, {7}}));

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
}

TEST(Layers, HighestSetBitAndMaskTest) {
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer((1u << 3) | (1u << 9)), 9);
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer(0), -1);
  EXPECT_EQ(ExtensionMethods::GetSelectedLayer(1u << 31), 31);
  EXPECT_TRUE(ExtensionMethods::IsInMask(35, 1u << 3));
  EXPECT_FALSE(ExtensionMethods::IsInMask(4, 1u << 3));
}

TEST(Vectors, ExtensionHelpers) {
  EXPECT_FLOAT_EQ(ExtensionMethods::DistanceFlat({0, 5, 0}, {3, -2, 4}), 5);
  EXPECT_EQ(ExtensionMethods::WithAddZ(Vector3{1, 2, 3}, 2), Vector3(1, 2, 5));
  EXPECT_EQ(ExtensionMethods::FlattenedXY(Vector3{1, 2, 3}), Vector3(1, 2, 0));
  EXPECT_EQ(ExtensionMethods::NearestPointOnAxis({0, 0, 2}, {3, 4, 5}), Vector3(0, 0, 5));
  EXPECT_EQ(ExtensionMethods::NearestPointOnLine({1, 0, 0}, {3, 4, 5}, {0, 1, 1}, true), Vector3(3, 1, 1));
  for (int i = 0; i < 50; ++i) {
    const Vector3 r = ExtensionMethods::RandomizeX({9, 2, 3}, 1.5f);
    EXPECT_LE(std::fabs(r.x), 1.5f);
    EXPECT_EQ(r.y, 2);
  }
  EXPECT_EQ(ExtensionMethods::LerpMe({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
}

TEST(Bounds, EncloseActiveRenderersOrZeroBoxAtPosition) {
  engine::Runtime rt;
  engine::GameObject* root = engine::GameObject::Create("root");
  root->transform().SetPosition({1, 2, 3});
  const engine::Bounds empty = Utility::GetMaxBoundsOmniKnowing(*root);
  EXPECT_EQ(empty.center, Vector3(1, 2, 3));
  EXPECT_EQ(empty.size(), Vector3::zero());

  auto mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}));
  for (float x : {0.0f, 4.0f}) {
    engine::GameObject* child = engine::GameObject::Create("c", &root->transform());
    child->transform().SetLocalPosition({x, 0, 0});
    child->AddComponent<engine::MeshFilter>(mesh);
    child->AddComponent<engine::MeshRenderer>();
  }
  const engine::Bounds b = Utility::GetMaxBoundsOmniKnowing(*root);
  EXPECT_NEAR(b.min().x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.max().x, 5.5f, 1e-4f);
  root->transform().GetChild(1)->gameObject().SetActive(false);
  EXPECT_NEAR(Utility::GetMaxBoundsOmniKnowing(*root).max().x, 1.5f, 1e-4f);
}

TEST(Navmesh, NoNavigationMeshMeansNoPoint) {
  Vector3 hit{9, 9, 9};
  EXPECT_FALSE(Utility::RandomPositionOnNavmesh({1, 2, 3}, hit));
  EXPECT_EQ(hit, Vector3(1, 2, 3));
}

}  // namespace
