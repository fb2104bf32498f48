#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// One frame's buffer (1/60 s at 48 kHz) with 16 sources sounding: eight looping mono
// clips at assorted pitches, four stereo, four sources each stacking two one-shots.
void BM_Mix16SourcesOneFrame(benchmark::State& state) {
  engine::Runtime rt;
  constexpr int kRate = engine::AudioSystem::kSampleRate;
  std::vector<float> mono(kRate), stereo(2 * kRate);
  for (int i = 0; i < kRate; ++i) {
    mono[i] = 0.2f * std::sin(i * 0.05f);
    stereo[2 * i] = stereo[2 * i + 1] = 0.15f * std::sin(i * 0.03f);
  }
  engine::AudioClip monoClip("mono", 1, 44100, mono);
  engine::AudioClip stereoClip("stereo", 2, kRate, stereo);
  for (int i = 0; i < 16; ++i) {
    auto* s = engine::GameObject::Create("source")->AddComponent<engine::AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetLoop(true);
    s->SetPitch(0.8f + 0.05f * i);
    if (i < 8) {
      s->SetClip(&monoClip);
      s->Play();
    } else if (i < 12) {
      s->SetClip(&stereoClip);
      s->Play();
    } else {
      s->PlayOneShot(&monoClip);
      s->PlayOneShot(&monoClip, 0.5f);
    }
  }
  const int frames = kRate / 60;
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  engine::AudioSystem* mixer = engine::AudioSystem::Current();
  for (auto _ : state) {
    mixer->Mix(out.data(), frames);
    benchmark::DoNotOptimize(out.data());
    // One-shots end after a second of audio; restart them so every pass mixes 16 sources.
    for (engine::AudioSource* s : mixer->sources())
      if (!s->isPlaying()) s->PlayOneShot(&monoClip);
  }
  state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_Mix16SourcesOneFrame);

}  // namespace
