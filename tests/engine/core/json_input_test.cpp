/*
 * Checks the limits placed on JSON text before it is accepted: nesting depth, size and syntax.
 * Nested builds deep inputs, NestingDepth is compared with the expected count, and Parse must then
 * agree and explain a refusal through its second argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonInput.h"

namespace {

using engine::JsonInput::kMaxDepth;

// Repeats open and close around inner: depth 2 with the defaults gives [[1]].
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]",
                   const std::string& inner = "1") {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

TEST(JsonInput, DepthLimitAndWhatCounts) {
  struct Case {
    const char* name;
    std::string text;
    int depth;
    bool accepted;
  };
  const Case cases[] = {
      {"flat value", "3", 0, true},
      {"at the limit", Nested(kMaxDepth), kMaxDepth, true},
      {"one past the limit", Nested(kMaxDepth + 1), kMaxDepth + 1, false},
      {"objects count as arrays do", Nested(kMaxDepth + 1, "{\"a\":", "}"), kMaxDepth + 1, false},
      {"brackets in strings do not count", "[\"[[[[{{{{\\\"]]]\"]", 1, true},
      {"an escaped quote does not end a string", R"(["\"[[", 2])", 1, true},
      {"siblings do not add up", "[[1],[2],[3],[4]]", 2, true},
      // The depth is counted only as far as it matters, so a huge nesting costs one pass.
      {"a hundred thousand deep", Nested(100000, "{\"a\":", "}"), kMaxDepth + 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::JsonInput::NestingDepth(c.text), c.depth) << c.name;
    std::string why;
    const auto j = engine::JsonInput::Parse(c.text, &why);
    EXPECT_EQ(j.has_value(), c.accepted) << c.name;
    if (!c.accepted) {
      // The message spells out the limit, so changing kMaxDepth means changing this text too.
      EXPECT_EQ(why, "is nested deeper than 64 levels") << c.name;
    }
  }
}

TEST(JsonInput, SyntaxAndSize) {
  std::string why;
  EXPECT_FALSE(engine::JsonInput::Parse("{\"a\":", &why));
  EXPECT_EQ(why, "is not valid JSON");
  // Blanks alone are not valid JSON either, so getting the size message shows that length is
  // checked before syntax.
  const std::string huge(engine::JsonInput::kMaxBytes + 1, ' ');
  EXPECT_FALSE(engine::JsonInput::Parse(huge, &why));
  EXPECT_EQ(why, "is longer than 16777216 bytes");
  // The default nlohmann::json sorts its keys and would write a first; the ordered type keeps b
  // ahead of a.
  const auto ordered = engine::JsonInput::Parse<nlohmann::ordered_json>(R"({"b":1,"a":2})");
  ASSERT_TRUE(ordered);
  EXPECT_EQ(ordered->dump(), R"({"b":1,"a":2})");
}

}  // namespace
