/*
 * Holds a colour as four floats, opaque white by default, with constexpr construction so that
 * constants can be built at compile time.
 */
#pragma once
// Linear RGBA colour in [0, 1].
#include <cstdint>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color FromRGB8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    // Scales bytes without any curve: 255 becomes 1 and 51 becomes 0.2. Alpha is scaled the same
    // way.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA"; false when the text is not one of those.
  static bool TryParseHtml(const char* text, Color& out);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Compares the floats exactly, so colours that differ by rounding are unequal.
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color a, Color b, float t);
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace engine
