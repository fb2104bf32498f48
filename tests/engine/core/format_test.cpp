/*
 * Pins down how numbers become text, through Format with its numbered items and through ToString
 * and ToStringF with a pattern or a digit count. Each table row holds a finished result next to
 * the expected text, and one loop compares them. The tables cover rounding, custom and standard
 * patterns, the plain form without a pattern, and alignment. Malformed templates are checked
 * through the error lines they log.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Format;
using engine::ToString;
using engine::ToStringF;

// The got text is computed while the table is being built, so all calls of a table have run before
// its first comparison.
struct Case {
  std::string got, want;
};

TEST(Format, GameTexts) {
  // A 0 in the pattern always prints a digit, while # prints one only if it counts: 30 under 0.##
  // is 30, and under 0.00 it would be 30.00. A point with nothing after it rounds to a whole
  // number, so 59.9999 becomes 60.
  const Case cases[] = {
      {Format("{0:0.00}元", 8.88f), "8.88元"},
      {Format("{0:0.00}元", 0.0f), "0.00元"},
      {Format("{0:0.##}元", 30.0f), "30元"},
      {Format("余额满{0:0.##}元即可提现", 30.0), "余额满30元即可提现"},
      {Format("{0:0.##}", 8.88), "8.88"},
      {Format("{0:0.##}", 0.5f), "0.5"},
      {Format("{0:0.0} ms ({1:0.} fps)", 16.6667f, 59.9999f), "16.7 ms (60 fps)"},
      {Format("剩余目标: {0}", 12), "剩余目标: 12"},
      {ToStringF(12.34f, 1), "12.3"},
      {ToStringF(3.0f, 1), "3.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// One rule everywhere: 15 significant digits (7 for floats), then half away from zero.
TEST(Format, RoundsHalfAwayFromZero) {
  // Going to 15 digits first turns the stored 2.67499999... back into 2.675, which then rounds up
  // to 2.68. The limit is on significant digits, not decimals, so 0.045f goes straight to 0.0;
  // passing through 0.05 would have given 0.1.
  const Case cases[] = {
      {ToString(2.675, "0.00"), "2.68"},  // binary 2.67499999...
      {ToString(2.675f, "0.00"), "2.68"},
      {ToString(0.125f, "0.00"), "0.13"},
      {ToString(-0.125f, "0.00"), "-0.13"},
      {ToString(1.005, "0.00"), "1.01"},
      {ToString(2.5, "0."), "3"},
      {ToString(-2.5, "0"), "-3"},
      {ToString(0.5, "#"), "1"},
      {ToStringF(1.25f, 1), "1.3"},
      {ToStringF(1.35f, 1), "1.4"},
      {ToStringF(-1.25, 1), "-1.3"},
      {ToStringF(99.95, 1), "100.0"},
      {ToString(9.995, "0.00"), "10.00"},
      {ToString(0.045f, "F1"), "0.0"},
      // A negative that rounds to zero shows no sign.
      {ToString(-0.001, "0.00"), "0.00"},
      {ToStringF(-0.04f, 1), "0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, CustomAndStandardPatterns) {
  // A comma at the end of the whole part divides by 1000, so 1234567 becomes 1,235, while a comma
  // between digits groups them. % multiplies by 100 before rounding. A second section replaces the
  // minus sign with its own text, and a third is used for zero. Hex of a negative int is its
  // 32-bit two's complement.
  const Case cases[] = {
      {ToString(30, "0.00"), "30.00"},
      {ToString(7, "000"), "007"},
      {ToString(1234567, "#,##0"), "1,234,567"},
      {ToString(-1234.567, "#,##0.00"), "-1,234.57"},
      {ToString(5, "0,000"), "0,005"},
      {ToString(1234567.0, "#,##0,"), "1,235"},
      {ToString(0.0, "#.##"), ""},
      {ToString(0.5, "#.##"), ".5"},
      {ToString(0.256, "0%"), "26%"},
      {ToString(12.5, "0.0 'pts'"), "12.5 pts"},
      {ToString(12.0, "\\#0"), "#12"},
      {ToString(-5, "0;(0)"), "(5)"},
      {ToString(0, "0;(0);zero"), "zero"},
      {ToString(123456.789, "0.#"), "123456.8"},
      {ToString(1234.5, "N2"), "1,234.50"},
      {ToString(1234, "N0"), "1,234"},
      {ToString(0.256, "P1"), "25.6 %"},
      {ToString(7, "D3"), "007"},
      {ToString(-7, "D3"), "-007"},
      {ToString(255, "X"), "FF"},
      {ToString(255, "x4"), "00ff"},
      {ToString(-1, "X"), "FFFFFFFF"},
      {ToString(1234.5678, "E2"), "1.23E+003"},
      {ToString(1234.5678, "G3"), "1.23E+03"},
      {ToString(1234.5678, "F"), "1234.57"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, GeneralIsShortestRoundTrip) {
  // Without a pattern a number gets the fewest digits that still read back as the same value at
  // its own width, hence 0.33333334 for a float third. Exponents begin at 1E+15 and, for small
  // values, at 1E-05. An unsigned char prints as a number, a char as a character.
  const Case cases[] = {
      {ToString(0.1f), "0.1"},
      {ToString(8.88f), "8.88"},
      {ToString(100.0f), "100"},
      {ToString(1.0f / 3.0f), "0.33333334"},
      {ToString(0.1), "0.1"},
      {ToString(123456.0), "123456"},
      {ToString(1e14), "100000000000000"},
      {ToString(1e15), "1E+15"},
      {ToString(1e20), "1E+20"},
      {ToString(1e-5), "1E-05"},
      {ToString(0.0001), "0.0001"},
      {ToString(-2.5f), "-2.5"},
      {ToString(0.0f), "0"},
      {ToString(-5), "-5"},
      {ToString(std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {ToString(-std::numeric_limits<float>::infinity()), "-Infinity"},
      {Format("{0}", 2.5f), "2.5"},
      {Format("{0}", true), "True"},
      {Format("{0}{1}", 'x', static_cast<unsigned char>(7)), "x7"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);

  // Floats are read back with strtof and doubles with strtod, since the shortest text is only
  // unique at its own width. The doubles include the smallest subnormal, 5e-324, and the largest
  // finite value.
  for (const float f : {3.14159265f, 1e-7f, 123456.79f, 16777216.0f, 0.3f, 1e30f, -7.00001f})
    EXPECT_EQ(std::strtof(ToString(f).c_str(), nullptr), f) << ToString(f);
  for (const double d : {3.141592653589793, 1e-300, 0.30000000000000004, 5e-324, 1.7976931348623157e308})
    EXPECT_EQ(std::strtod(ToString(d).c_str(), nullptr), d) << ToString(d);
}

TEST(Format, CompositeItems) {
  std::vector<std::string> errors;
  const int sink = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  engine::Debug::SetStderrEnabled(false);
  // The number after the comma is a minimum width: positive aligns right, negative aligns left.
  // The pattern is applied first, so 1.25 becomes 1.3 and is then padded to four characters.
  const Case cases[] = {
      {Format("{{0}} is {0}", 1), "{0} is 1"},
      {Format("[{0,5}]", 42), "[   42]"},
      {Format("[{0,-5}]", 42), "[42   ]"},
      {Format("[{0,4:0.0}]", 1.25), "[ 1.3]"},
      {Format("{1}-{0}", "a", std::string("b")), "b-a"},
      {Format("no items"), "no items"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // The well-formed templates must log nothing, so the three lines counted below belong to the
  // three malformed calls.
  EXPECT_TRUE(errors.empty());

  // Malformed items are written as they stand, with one error line each call.
  EXPECT_EQ(Format("{1} left", 5), "{1} left");
  EXPECT_EQ(Format("open {0", 5), "open {0");
  EXPECT_EQ(Format("{x}", 5), "{x}");
  EXPECT_EQ(errors.size(), 3u);
  engine::Debug::RemoveSink(sink);
  engine::Debug::SetStderrEnabled(true);
}

}  // namespace
