#include <benchmark/benchmark.h>

#include "engine/render/MeshBuilder.h"
#include "engine/slice/MeshSlicer.h"

using namespace engine;

// A sphere of 12 rings x 24 segments: about 500 triangles, cut off-centre and tilted.
static void BM_SliceMesh500(benchmark::State& state) {
  const Mesh mesh = MeshBuilder::Sphere(0.5f, 12, 24);
  state.counters["triangles"] = static_cast<double>(mesh.triangleCount());
  for (auto _ : state) {
    auto cut = SliceMesh(mesh, {0.05f, 0.02f, 0}, {1, 0.2f, 0.1f});
    benchmark::DoNotOptimize(cut);
  }
}
BENCHMARK(BM_SliceMesh500)->Unit(benchmark::kMicrosecond);
