#include <gtest/gtest.h>

#include "content/course/KnifeModel.h"

namespace {

TEST(KnifeModel, ThreeConsistentSubmeshesAlongY) {
  const engine::Mesh m = content::KnifeModel();
  ASSERT_EQ(m.submeshes.size(), 3u);
  EXPECT_EQ(m.normals.size(), m.vertices.size());
  EXPECT_EQ(m.colors.size(), m.vertices.size());
  for (const auto& s : m.submeshes) {
    EXPECT_FALSE(s.empty());
    for (uint32_t i : s) ASSERT_LT(i, m.vertices.size());
  }
  const content::KnifeShape k;
  // Blade tip up, handle down: the model spans the whole knife along y.
  EXPECT_NEAR(m.bounds().size().y,
              k.guardLength / 2 + k.bladeLength + k.guardLength / 2 + k.handleLength + k.handleRadius * 1.3f,
              1e-3f);
}

}  // namespace
