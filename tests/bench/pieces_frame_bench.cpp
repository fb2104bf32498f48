// The rest of a frame of play with 200 live cut pieces: the real game scene in play (the
// built-in player brings each level in), the knife's own cut path slicing the course's
// targets and then the pieces again until 200 pieces fall at the game's gravity, and the
// frames after timed with the draw list built as the window builds it against the null
// backend. The physics step is timed apart and taken out of the frame: what is left is the
// game's logic, routines, UI and draw-list building. The step's contact callbacks (the
// game's collision handlers among them) count with the step; a query's catch-up of the
// physics world between steps counts with the game that asks. Each round takes a fresh
// level; the first one is also the session's first, with its first-use costs.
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
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GlobalDate.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/KnifeTarget.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPieces = 200;
constexpr int kTimedFrames = 150;  // 2.5 s of play, inside the pieces' 4 s lifetime
constexpr int kRounds = 8;

// Times every physics step of a frame: joined to the frame just before and just after the
// physics world, the only service with a step.
struct StepClock {
  struct Mark : engine::FrameSystem {
    StepClock* clock;
    bool start;
    Mark(StepClock* c, bool s) : clock(c), start(s) {}
    void OnPhysicsStep(float) override {
      if (start)
        clock->t0 = Clock::now();
      else
        clock->ms += std::chrono::duration<double, std::milli>(Clock::now() - clock->t0).count();
    }
  };
  Mark before{this, true}, after{this, false};
  Clock::time_point t0;
  double ms = 0;

  // Before every frame, outside its time: a scene load brings a new world, which joins the
  // frame at the end of the list, and it can take the old one's address, so the pointer
  // alone cannot tell that the marks no longer stand around it.
  void Join(engine::Runtime& rt) {
    engine::PhysicsWorld* w = engine::PhysicsWorld::Instance();
    rt.RemoveSystem(&before);
    rt.RemoveSystem(&after);
    if (!w) return;
    rt.RemoveSystem(w);
    rt.AddSystem(&before);
    rt.AddSystem(w);
    rt.AddSystem(&after);
  }
};

bool IsPiece(const engine::GameObject& go) {
  const std::string& n = go.name();
  return !go.destroyed() && go.activeInHierarchy() && go.GetComponent<engine::Rigidbody>() &&
         (n.ends_with("_upper") || n.ends_with("_lower"));
}

std::vector<engine::GameObject*> Pieces(engine::Runtime& rt) {
  std::vector<engine::GameObject*> out;
  for (const auto& o : rt.objects())
    if (IsPiece(*o)) out.push_back(o.get());
  return out;
}

struct Run {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "kc-bench-pieces";
  std::unique_ptr<app::GameHost> host;
  std::unique_ptr<app::Autoplayer> player;
  std::FILE* sink = std::tmpfile();
  std::unique_ptr<app::JsonLines> out = std::make_unique<app::JsonLines>(sink);
  StepClock steps;

  Run() {
    std::filesystem::remove_all(dir);
    app::Options o;
    o.headless = true;  // no autoplay option: the headless host builds the draw list
    o.dataDir = dir.string();
    host = std::make_unique<app::GameHost>(o);
    std::string error;
    if (!host->Start(error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
    player = app::CreateBuiltInPlayer();
    player->Begin(*host, 1000, *out);
  }
  ~Run() {
    player.reset();
    host->runtime().RemoveSystem(&steps.before);
    host->runtime().RemoveSystem(&steps.after);
    host.reset();
    out.reset();
    std::fclose(sink);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // One frame; its whole time and its physics steps' time.
  void Frame(double& whole, double& physics) {
    steps.Join(host->runtime());
    steps.ms = 0;
    const auto t0 = Clock::now();
    host->VirtualFrame();
    whole = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    physics = steps.ms;
  }
  void Play(int frames) {
    double w, p;
    std::string error;
    for (int i = 0; i < frames; ++i) {
      Frame(w, p);
      player->Frame(*host, *out, error);
    }
  }

  // Plays on until a level is in play with targets standing on its course and the knife
  // stuck in a safe spot, where it stays while nobody taps.
  bool UntilLevelInPlay() {
    for (int i = 0; i < 20000; ++i) {
      auto* checker = engine::FindObjectOfType<KnifeCollisionChecker>();
      if (GlobalDate::gameState == GlobalDate::GameState::PLAY && checker && checker->SafeSpotTouched() &&
          Targets().size() >= 8)
        return true;
      Play(1);
    }
    return false;
  }
  std::vector<engine::GameObject*> Targets() {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("KnifeTarget"))
      if (go->activeInHierarchy() && go->GetComponent<KnifeTarget>() && go->GetComponent<engine::Collider>())
        out.push_back(go);
    return out;
  }

  // Cuts through the knife's own path: first the course's targets, then pieces again
  // (made cuttable as the bonus level makes them), one frame between batches.
  int CutTo(int count) {
    auto* checker = engine::FindObjectOfType<KnifeCollisionChecker>();
    if (!checker) return 0;
    for (int batch = 0; batch < 60; ++batch) {
      std::vector<engine::GameObject*> pieces = Pieces(host->runtime());
      int want = count - static_cast<int>(pieces.size());
      if (want <= 0) break;
      for (engine::GameObject* t : Targets()) {
        if (want <= 0) break;
        checker->CheckCut(*t->GetComponent<engine::Collider>());
        want -= 1;  // a target gives way to two pieces
      }
      // A cut through a piece's edge leaves it whole: each batch tries other pieces first.
      std::rotate(pieces.begin(), pieces.begin() + (batch * 37) % std::max<size_t>(1, pieces.size()),
                  pieces.end());
      for (engine::GameObject* p : pieces) {
        if (want <= 0) break;
        auto* c = p->GetComponent<engine::Collider>();
        if (!c) continue;
        if (!p->GetComponent<KnifeTarget>()) p->AddComponent<KnifeTarget>();
        p->SetTag("KnifeTarget");
        checker->CheckCut(*c);
        want -= 1;
      }
      Play(1);
    }
    return static_cast<int>(Pieces(host->runtime()).size());
  }
};

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void BM_PlayFrameWith200Pieces(benchmark::State& state) {
  Run run;
  std::vector<double> rest, physics;
  double pieces = 0, awake = 0;
  int rounds = 0;
  for (auto _ : state) {
    if (!run.UntilLevelInPlay()) {
      state.SkipWithError("no level came into play");
      return;
    }
    // The knife is left where the player had it; the course is cut under it.
    const int made = run.CutTo(kPieces);
    double w, p;
    for (int i = 0; i < 3; ++i) run.Frame(w, p);  // the pieces' first steps and starts
    std::vector<engine::GameObject*> live = Pieces(run.host->runtime());
    pieces += static_cast<double>(made);
    for (int i = 0; i < kTimedFrames; ++i) {
      run.Frame(w, p);
      rest.push_back(w - p);
      physics.push_back(p);
    }
    for (engine::GameObject* go : Pieces(run.host->runtime()))
      if (auto* b = go->GetComponent<engine::Rigidbody>(); b && !b->IsSleeping()) awake += 1;
    ++rounds;
    // The player takes the level on from here; the pieces run out their lifetime.
    run.Play(300);
  }
  state.counters["rest_p50_ms"] = Percentile(rest, 0.5);
  state.counters["rest_p99_ms"] = Percentile(rest, 0.99);
  state.counters["physics_p50_ms"] = Percentile(physics, 0.5);
  state.counters["physics_p99_ms"] = Percentile(physics, 0.99);
  state.counters["pieces"] = rounds ? pieces / rounds : 0;
  state.counters["awake_at_end"] = rounds ? awake / rounds : 0;
}
BENCHMARK(BM_PlayFrameWith200Pieces)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
