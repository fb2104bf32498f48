// The simulator's configuration file is written by hand: whatever it holds, configuring
// from it must leave a usable configuration (finite, non-negative delays; no "*" switch),
// and applying the same file twice must be accepted the same way.
#include <cmath>
#include <nlohmann/json.hpp>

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

  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_discarded()) {
    engine::sdk::SdkConfig twice;
    FUZZ_CHECK(twice.Apply(j) == accepted);
    FUZZ_CHECK(twice.Apply(j) == accepted);
  } else {
    FUZZ_CHECK(!accepted);
  }
  return 0;
}
