// Engine overhead per frame: an empty frame, and 1,000 ticking components.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() { angle += 1.0f; }
};

void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime rt;
  // Nothing is created in this runtime, so the time is the fixed cost of a frame.
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  engine::Runtime rt;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
  // One untimed frame first keeps the new components' first-frame work out of the loop.
  rt.Frame(1.0f / 60.0f);
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
  // Inverted rate, so time per component: a 5 us frame over 1000 components gives 5 ns, fixed
  // frame cost included.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000);

}  // namespace
