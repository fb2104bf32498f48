// Whole frames of the running game: the host with its headless services (the draw list is
// built each frame against the null backend) while the built-in player plays the normal
// course, menus and level ends included. Reports the median, the 99th percentile and the
// largest of the frames; and the largest frame of a 20-level run without a renderer, as --autoplay
// runs it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "app/GameHost.h"
#include "app/JsonLines.h"

namespace {

using Clock = std::chrono::steady_clock;

struct PlayRun {
  std::filesystem::path dir;
  std::unique_ptr<app::GameHost> host;
  std::unique_ptr<app::Autoplayer> player;
  std::FILE* sink = nullptr;
  std::unique_ptr<app::JsonLines> out;

  PlayRun(const std::string& name, int levels, bool drawList) {
    dir = std::filesystem::temp_directory_path() / ("kc-bench-" + name);
    std::filesystem::remove_all(dir);
    app::Options o;
    o.headless = true;
    // The autoplay run has no renderer; any other headless run builds the draw list.
    o.autoplay = drawList ? 0 : levels;
    o.dataDir = dir.string();
    host = std::make_unique<app::GameHost>(o);
    std::string error;
    if (!host->Start(error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
    sink = std::tmpfile();
    out = std::make_unique<app::JsonLines>(sink);
    player = app::CreateBuiltInPlayer();
    player->Begin(*host, levels, *out);
  }
  ~PlayRun() {
    player.reset();
    host.reset();
    out.reset();
    if (sink) std::fclose(sink);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // One frame and the player's turn after it, as the runner does; false once it is done.
  bool Frame(double& ms) {
    const auto t0 = Clock::now();
    host->VirtualFrame();
    ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::string error;
    return player->Frame(*host, *out, error);
  }
};

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// Frames of play with the draw list built: the first level's loading frames are skipped.
void BM_PlayFrameWithDrawList(benchmark::State& state) {
  PlayRun run("frame", 1000, true);
  double ms = 0;
  for (int i = 0; i < 300; ++i) run.Frame(ms);
  std::vector<double> frames;
  for (auto _ : state) {
    run.Frame(ms);
    frames.push_back(ms);
  }
  state.counters["p50_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["worst_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_PlayFrameWithDrawList)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The largest frame of a 20-level autoplay after the first level has started. The play is
// the same frame for frame each time (one seed), so it is played three times and each frame
// counts at its fastest: a frame the host took the core from is slow in one play only, a
// frame the game makes slow is slow in all three.
void BM_AutoplayLargestFrame(benchmark::State& state) {
  constexpr int kPlays = 3;
  for (auto _ : state) {
    std::vector<double> fastest;
    double slowestSingle = 0;
    for (int play = 0; play < kPlays; ++play) {
      PlayRun run("largest", 20, false);
      double ms = 0;
      size_t frame = 0;
      for (; run.Frame(ms); ++frame) {
        if (frame < 300) continue;
        slowestSingle = std::max(slowestSingle, ms);
        if (frame - 300 < fastest.size())
          fastest[frame - 300] = std::min(fastest[frame - 300], ms);
        else
          fastest.push_back(ms);
      }
      state.counters["frames"] = static_cast<double>(frame);
    }
    state.counters["max_ms"] = fastest.empty() ? 0 : *std::max_element(fastest.begin(), fastest.end());
    state.counters["max_single_play_ms"] = slowestSingle;
  }
}
BENCHMARK(BM_AutoplayLargestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
