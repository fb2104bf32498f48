#include "content/sounds/SynthSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/platform/ThreadPriority.h"
#include "game/presentation/SoundClipsHolder.h"

namespace content {

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
constexpr int kRate = SynthSounds::kRate;
constexpr float kEffectPeak = SynthSounds::kEffectPeak, kMusicPeak = SynthSounds::kMusicPeak;

// A clip's name and mono samples. Synthesis touches no engine state, so it may run on a
// worker thread; the clip object (an engine Object) is made on the main thread.
struct Synth {
  std::string name;
  std::vector<float> samples;
};

std::unique_ptr<engine::AudioClip> ToClip(Synth s) {
  return std::make_unique<engine::AudioClip>(std::move(s.name), 1, kRate, std::move(s.samples));
}

// A mono buffer being written; times in seconds.
class Buffer {
 public:
  explicit Buffer(float seconds) : d_(static_cast<size_t>(seconds * kRate), 0.0f) {}
  int size() const { return static_cast<int>(d_.size()); }
  float& at(int i) { return d_[static_cast<size_t>(i)]; }

  // A note of a few harmonics (weights `partials`, 1 = fundamental) with a short attack
  // and an exponential decay. `wrap` folds a tail past the end back to the start (loops).
  void Note(float start, float length, float freq, float amp, float decay,
            std::initializer_list<float> partials, bool wrap = false) {
    const int s = static_cast<int>(start * kRate), n = static_cast<int>(length * kRate);
    const float attack = 0.004f * kRate;
    for (int k = 0; k < n; ++k) {
      int i = s + k;
      if (i >= size()) {
        if (!wrap) break;
        i %= size();
      }
      const float t = static_cast<float>(k) / kRate;
      float env = amp * std::exp(-t / decay) * std::min(1.0f, k / attack);
      // Release over the note's last 10 ms so nothing stops with a click.
      env *= std::min(1.0f, (n - k) / (0.01f * kRate));
      float v = 0;
      int h = 1;
      for (float w : partials) v += w * std::sin(kTwoPi * freq * h++ * t);
      at(i) += env * v;
    }
  }

  // Scales to `peak` and fades the very edges.
  Synth Finish(const char* name, float peak, bool loop = false) {
    float m = 0;
    for (float v : d_) m = std::max(m, std::fabs(v));
    if (m > 0)
      for (float& v : d_) v *= peak / m;
    if (!loop) {
      const int edge = std::min(size() / 2, kRate / 400);
      for (int i = 0; i < edge; ++i) {
        const float g = static_cast<float>(i) / edge;
        d_[static_cast<size_t>(i)] *= g;
        d_[d_.size() - 1 - static_cast<size_t>(i)] *= g;
      }
    }
    return {name, std::move(d_)};
  }

 private:
  std::vector<float> d_;
};

// State-variable band-pass over white noise: `center(t)` in Hz, `q` the resonance.
void FilteredNoise(Buffer& b, float start, float length, uint32_t seed, float q,
                   const std::function<float(float)>& center, const std::function<float(float)>& envelope) {
  engine::Rng rng(seed);
  float low = 0, band = 0;
  const int s = static_cast<int>(start * kRate), n = static_cast<int>(length * kRate);
  for (int k = 0; k < n && s + k < b.size(); ++k) {
    const float u = static_cast<float>(k) / n;
    const float f = 2.0f * std::sin(engine::Mathf::PI * std::min(center(u), kRate / 6.0f) / kRate);
    const float x = rng.Range(-1.0f, 1.0f);
    low += f * band;
    const float high = x - low - band / q;
    band += f * high;
    b.at(s + k) += band * envelope(u);
  }
}

Synth SwooshSamples() {
  Buffer b(0.3f);
  FilteredNoise(
      b, 0, 0.3f, 11, 2.5f, [](float u) { return 500.0f + 2200.0f * std::sin(engine::Mathf::PI * u); },
      [](float u) {
        const float s = std::sin(engine::Mathf::PI * std::pow(u, 0.7f));
        return s * s;
      });
  return b.Finish("swoosh", kEffectPeak);
}

Synth ChopSamples() {
  Buffer b(0.18f);
  FilteredNoise(
      b, 0, 0.12f, 23, 1.2f, [](float u) { return 4200.0f - 2500.0f * u; },
      [](float u) { return 1.6f * std::exp(-u * 9.0f); });
  b.Note(0, 0.18f, 190, 0.9f, 0.035f, {1.0f, 0.35f, 0.15f});
  b.Note(0, 0.06f, 950, 0.25f, 0.012f, {1.0f});
  return b.Finish("chop", kEffectPeak);
}

Synth ThudSamples() {
  Buffer b(0.24f);
  // A falling pitch, integrated into phase so the sweep stays smooth.
  float phase = 0;
  for (int i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float freq = 55.0f + 95.0f * std::exp(-t / 0.04f);
    phase += kTwoPi * freq / kRate;
    const float env = std::exp(-t / 0.06f) * std::min(1.0f, t / 0.002f);
    b.at(i) += env * (std::sin(phase) + 0.2f * std::sin(2 * phase));
  }
  FilteredNoise(
      b, 0, 0.03f, 37, 0.8f, [](float) { return 700.0f; }, [](float u) { return 0.6f * (1 - u); });
  return b.Finish("thud", kEffectPeak);
}

Synth CoinSamples() {
  Buffer b(0.42f);
  // Odd harmonics: a rounded square, bright but not harsh.
  b.Note(0, 0.08f, 987.77f, 0.8f, 0.5f, {1.0f, 0, 0.22f, 0, 0.08f});
  b.Note(0.075f, 0.345f, 1318.51f, 0.8f, 0.11f, {1.0f, 0, 0.22f, 0, 0.08f});
  return b.Finish("coin", kEffectPeak);
}

Synth ClickSamples() {
  Buffer b(0.045f);
  b.Note(0, 0.045f, 1800, 1.0f, 0.006f, {1.0f, 0.3f});
  FilteredNoise(
      b, 0, 0.01f, 41, 1.0f, [](float) { return 5000.0f; }, [](float u) { return 0.4f * (1 - u); });
  return b.Finish("click", kEffectPeak * 0.8f);
}

Synth FailSamples() {
  Buffer b(1.0f);
  const float notes[] = {392.0f, 311.13f, 261.63f};  // G4, E♭4, C4
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    b.Note(0.2f * i, last ? 0.8f : 0.22f, notes[i], 0.8f, last ? 0.35f : 0.3f, {1.0f, 0.45f, 0.25f, 0.12f});
  }
  return b.Finish("fail", kEffectPeak);
}

Synth WinSamples() {
  Buffer b(1.3f);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    const float start = 0.11f * i;
    const float ring = i == 3 ? 0.45f : 0.25f;
    b.Note(start, 1.3f - start, notes[i], 0.6f, ring, {1.0f, 0.25f, 0.1f});
    b.Note(start, 1.3f - start, notes[i] * 2.01f, 0.12f, ring * 0.5f, {1.0f});  // a bell's shimmer
  }
  return b.Finish("win", kEffectPeak);
}

Synth MusicSamples() {
  constexpr float kBar = 2.0f, kEighth = kBar / 8;
  Buffer b(4 * kBar);
  // C, Am, F, G: root (bass) and the chord tones the arpeggio walks.
  const float chords[4][4] = {{130.81f, 261.63f, 329.63f, 392.0f},
                              {110.0f, 220.0f, 261.63f, 329.63f},
                              {87.31f, 174.61f, 220.0f, 261.63f},
                              {98.0f, 196.0f, 246.94f, 293.66f}};
  const int pattern[8] = {1, 2, 3, 2, 1, 2, 3, 2};
  for (int bar = 0; bar < 4; ++bar) {
    const float t0 = bar * kBar;
    b.Note(t0, kBar, chords[bar][0], 0.5f, 1.2f, {1.0f, 0.3f}, true);
    b.Note(t0 + kBar / 2, kBar, chords[bar][0], 0.35f, 0.8f, {1.0f, 0.3f}, true);
    for (int e = 0; e < 8; ++e) {
      const float f = chords[bar][pattern[e]] * (e >= 4 ? 2.0f : 1.0f);
      b.Note(t0 + e * kEighth, 0.6f, f, 0.28f, 0.18f, {1.0f, 0.2f, 0.05f}, true);
    }
  }
  return b.Finish("music", kMusicPeak, /*loop=*/true);
}

Synth KnockSamples() {
  Buffer b(0.22f);
  b.Note(0, 0.22f, 240, 0.9f, 0.03f, {1.0f, 0.5f, 0.3f, 0.2f});
  b.Note(0.05f, 0.12f, 310, 0.35f, 0.02f, {1.0f, 0.4f});
  FilteredNoise(
      b, 0, 0.06f, 53, 1.5f, [](float) { return 1800.0f; }, [](float u) { return 0.8f * (1 - u); });
  return b.Finish("knock", kEffectPeak);
}

Synth DeathSamples() {
  Buffer b(0.7f);
  float phase = 0;
  for (int i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float freq = 60.0f + 260.0f * std::exp(-t / 0.15f);
    phase += kTwoPi * freq / kRate;
    const float env = std::exp(-t / 0.25f) * std::min(1.0f, t / 0.003f);
    b.at(i) += env * (std::sin(phase) + 0.35f * std::sin(3 * phase));
  }
  FilteredNoise(
      b, 0, 0.35f, 61, 0.9f, [](float u) { return 2400.0f - 2000.0f * u; },
      [](float u) { return 0.9f * std::exp(-u * 4.0f); });
  return b.Finish("death", kEffectPeak);
}

Synth KeySamples() {
  Buffer b(0.5f);
  const float notes[] = {1174.66f, 1567.98f, 2349.32f};  // D6 G6 D7
  for (int i = 0; i < 3; ++i) b.Note(0.06f * i, 0.5f - 0.06f * i, notes[i], 0.6f, 0.12f, {1.0f, 0, 0.15f});
  return b.Finish("key", kEffectPeak * 0.9f);
}

Synth SlabSamples() {
  Buffer b(0.6f);
  // Inharmonic partials ring like struck metal.
  b.Note(0, 0.6f, 660, 0.7f, 0.18f, {1.0f});
  b.Note(0, 0.6f, 660 * 2.76f, 0.3f, 0.09f, {1.0f});
  b.Note(0, 0.6f, 660 * 5.4f, 0.15f, 0.05f, {1.0f});
  FilteredNoise(
      b, 0, 0.02f, 67, 1.0f, [](float) { return 3000.0f; }, [](float u) { return 0.5f * (1 - u); });
  return b.Finish("slab", kEffectPeak);
}

Synth WheelTickSamples() {
  Buffer b(0.04f);
  b.Note(0, 0.04f, 2600, 1.0f, 0.005f, {1.0f, 0.2f});
  return b.Finish("wheeltick", kEffectPeak * 0.7f);
}

// In kSoundPaths order.
constexpr Synth (*kSynths[])() = {SwooshSamples, ChopSamples, ThudSamples,     CoinSamples,  ClickSamples,
                                  FailSamples,   WinSamples,  MusicSamples,    KnockSamples, DeathSamples,
                                  KeySamples,    SlabSamples, WheelTickSamples};
static_assert(std::size(kSynths) == kSoundPaths.size());

// Every clip synthesized on a worker thread, started at registration; each clip is taken
// once (a clip loaded again after an unload is synthesized again, on the main thread).
class PendingSynths {
 public:
  PendingSynths()
      : pending_(std::async(std::launch::async, [] {
          engine::RunBelowGameThreads();
          std::vector<Synth> all;
          for (auto make : kSynths) all.push_back(make());
          return all;
        })) {}
  Synth Take(size_t i) {
    if (pending_.valid()) {
      ready_ = pending_.get();
      taken_.assign(ready_.size(), false);
    }
    if (i >= ready_.size() || taken_[i]) return kSynths[i]();
    taken_[i] = true;
    return std::move(ready_[i]);
  }

 private:
  std::future<std::vector<Synth>> pending_;
  std::vector<Synth> ready_;
  std::vector<bool> taken_;
};

}  // namespace

std::unique_ptr<engine::AudioClip> SynthSounds::Swoosh() { return ToClip(SwooshSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Chop() { return ToClip(ChopSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Thud() { return ToClip(ThudSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Coin() { return ToClip(CoinSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Click() { return ToClip(ClickSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Fail() { return ToClip(FailSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Win() { return ToClip(WinSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Music() { return ToClip(MusicSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Knock() { return ToClip(KnockSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Death() { return ToClip(DeathSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Key() { return ToClip(KeySamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::Slab() { return ToClip(SlabSamples()); }
std::unique_ptr<engine::AudioClip> SynthSounds::WheelTick() { return ToClip(WheelTickSamples()); }

void RegisterSounds() {
  // Made while the game starts (about 60 ms of synthesis that held the first frame and the
  // menu); the clip table, loaded with the game scene, takes them long after they are done.
  auto pending = std::make_shared<PendingSynths>();
  engine::AssetDatabase& db = engine::AssetDatabase::Instance();
  for (size_t i = 0; i < kSoundPaths.size(); ++i)
    db.Register(kSoundPaths[i],
                [pending, i]() -> std::unique_ptr<engine::Asset> { return ToClip(pending->Take(i)); });
  db.Register("GameSettings/SoundClipsHolder", []() -> std::unique_ptr<engine::Asset> {
    auto table = std::make_unique<SoundClipsHolder>();
    for (const char* path : kSoundTable)
      table->allClips.push_back(engine::AssetDatabase::Instance().Get<engine::AudioClip>(path));
    return table;
  });
}

}  // namespace content
