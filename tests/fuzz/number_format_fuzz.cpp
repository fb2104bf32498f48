// Format strings reach the number formatter from content and language files. The input is
// the format, applied to a table of awkward values (extremes, NaN, negative zero, halves
// that round); the first eight bytes, read as a double, join them, and the general text of
// that double must read back to the same value.
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Format.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view format = fuzz::Text(data, size);
  using D = std::numeric_limits<double>;
  using F = std::numeric_limits<float>;
  using I = std::numeric_limits<int64_t>;

  double fromBytes = 0;
  if (size >= sizeof fromBytes) std::memcpy(&fromBytes, data, sizeof fromBytes);
  if (std::isfinite(fromBytes)) {
    const std::string general = engine::ToString(fromBytes);
    FUZZ_CHECK(std::strtod(general.c_str(), nullptr) == fromBytes);
    const auto asFloat = static_cast<float>(fromBytes);
    if (std::isfinite(asFloat))
      FUZZ_CHECK(std::strtof(engine::ToString(asFloat).c_str(), nullptr) == asFloat);
  }

  const double plain[] = {0.0, -0.0, 0.5, -2.675, 2.5, 1234567.891, 1e20, -1e-7, 0.1, fromBytes};
  const double extremes[] = {D::max(),       D::lowest(),   D::denorm_min(),
                             D::quiet_NaN(), D::infinity(), -D::infinity()};
  const float floats[] = {0.125f, -8.88f, F::max(), F::denorm_min(), F::infinity(), F::quiet_NaN()};
  const int64_t ints[] = {0, 1, -1, 42, -1000000, I::min(), I::max()};
  for (const double v : plain) (void)engine::ToString(v, format);
  for (const double v : extremes) (void)engine::ToString(v, format);
  for (const float v : floats) (void)engine::ToString(v, format);
  for (const int64_t v : ints) (void)engine::ToString(v, format);

  // As a composite format, with fewer arguments than an item may ask for.
  const engine::FormatArg args[] = {engine::FormatArg(I::min()), engine::FormatArg(-2.675),
                                    engine::FormatArg(0.125f), engine::FormatArg("text"),
                                    engine::FormatArg(true)};
  (void)engine::FormatArgs(format, args, std::size(args));
  (void)engine::FormatArgs(format, nullptr, 0);
  return 0;
}
