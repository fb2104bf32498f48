// The command line is outside text too (launchers, CI scripts). The input is one argument
// per line; parsing gives options or an error, never both, and keeps every value it
// accepts in range.
#include <cmath>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> args;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const app::OptionsResult r = app::ParseOptions(args);
  FUZZ_CHECK(r.options.has_value() == r.error.empty());
  if (r.options) {
    FUZZ_CHECK(r.options->fps >= 1 && r.options->fps <= 1000 && r.options->autoplay >= 0);
    FUZZ_CHECK(std::isfinite(r.options->screenshotAfter) && r.options->screenshotAfter >= 0);
    if (r.options->clock) FUZZ_CHECK(app::ParseIsoTime(r.options->clock->ToString()) == r.options->clock);
  }
  return 0;
}
