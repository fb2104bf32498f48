// The simulator's configuration file is written by hand: whatever it holds, configuring
// from it must leave a usable configuration (finite, non-negative delays; no "*" switch),
// and applying the same file twice must be accepted the same way. Text nested or sized past
// the input limits is refused before it becomes a value.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.h"
#include "engine/sdk/SdkSimulator.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static engine::sdk::SdkSimulator sim;
  const std::string text(fuzz::Text(data, size));
  const bool accepted = sim.ConfigureFromText(text);

  const engine::sdk::SdkConfig& c = sim.config();
  FUZZ_CHECK(std::isfinite(c.publisher.initDelay));
  FUZZ_CHECK(std::isfinite(c.ads.latency) && c.ads.latency >= 0);
  FUZZ_CHECK(std::isfinite(c.core.paramsDelay));
  FUZZ_CHECK(!c.core.switches.contains("*") && !c.core.params.contains("*"));

  const auto j = engine::JsonInput::Parse(text);
  if (j) {
    engine::sdk::SdkConfig twice;
    FUZZ_CHECK(twice.Apply(*j) == accepted);
    FUZZ_CHECK(twice.Apply(*j) == accepted);
  } else {
    FUZZ_CHECK(!accepted);
  }
  // The same text as the runner's `sdk remote` value: taken, kept as text or refused.
  const std::string problem = sim.ApplyCommand("remote", "kcFuzz", text);
  FUZZ_CHECK(problem.empty() == !engine::JsonInput::LimitProblem(text).has_value());
  return 0;
}
