// The level world's cost: loading the game scene with a generated course (the generator,
// about twenty pieces, the finish, the scenery) at level 50, on the real content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameHost.h"
#include "engine/core/SceneManager.h"

namespace {

void BM_GameSceneWithGeneratedCourse(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kc-world-bench";
  std::filesystem::remove_all(dir);
  app::Options o;
  o.headless = true;
  o.dataDir = dir.string();
  o.level = static_cast<int>(state.range(0));
  app::GameHost host(o);
  std::string error;
  if (!host.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 600 && engine::SceneManager::activeSceneIndex() != 1; ++i) host.VirtualFrame();
  for (auto _ : state) {
    engine::SceneManager::LoadScene(1);
    // The load happens at the end of this frame; the next runs the start-up chain.
    host.VirtualFrame();
    host.VirtualFrame();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameSceneWithGeneratedCourse)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
