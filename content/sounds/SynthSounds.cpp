#include "content/sounds/SynthSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace content {

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
constexpr int kRate = SynthSounds::kRate;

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
  std::unique_ptr<engine::AudioClip> Finish(const char* name, float peak, bool loop = false) {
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
    return std::make_unique<engine::AudioClip>(name, 1, kRate, std::move(d_));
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

}  // namespace

std::unique_ptr<engine::AudioClip> SynthSounds::Swoosh() {
  Buffer b(0.3f);
  FilteredNoise(
      b, 0, 0.3f, 11, 2.5f, [](float u) { return 500.0f + 2200.0f * std::sin(engine::Mathf::PI * u); },
      [](float u) {
        const float s = std::sin(engine::Mathf::PI * std::pow(u, 0.7f));
        return s * s;
      });
  return b.Finish("swoosh", kEffectPeak);
}

std::unique_ptr<engine::AudioClip> SynthSounds::Chop() {
  Buffer b(0.18f);
  FilteredNoise(
      b, 0, 0.12f, 23, 1.2f, [](float u) { return 4200.0f - 2500.0f * u; },
      [](float u) { return 1.6f * std::exp(-u * 9.0f); });
  b.Note(0, 0.18f, 190, 0.9f, 0.035f, {1.0f, 0.35f, 0.15f});
  b.Note(0, 0.06f, 950, 0.25f, 0.012f, {1.0f});
  return b.Finish("chop", kEffectPeak);
}

std::unique_ptr<engine::AudioClip> SynthSounds::Thud() {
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

std::unique_ptr<engine::AudioClip> SynthSounds::Coin() {
  Buffer b(0.42f);
  // Odd harmonics: a rounded square, bright but not harsh.
  b.Note(0, 0.08f, 987.77f, 0.8f, 0.5f, {1.0f, 0, 0.22f, 0, 0.08f});
  b.Note(0.075f, 0.345f, 1318.51f, 0.8f, 0.11f, {1.0f, 0, 0.22f, 0, 0.08f});
  return b.Finish("coin", kEffectPeak);
}

std::unique_ptr<engine::AudioClip> SynthSounds::Click() {
  Buffer b(0.045f);
  b.Note(0, 0.045f, 1800, 1.0f, 0.006f, {1.0f, 0.3f});
  FilteredNoise(
      b, 0, 0.01f, 41, 1.0f, [](float) { return 5000.0f; }, [](float u) { return 0.4f * (1 - u); });
  return b.Finish("click", kEffectPeak * 0.8f);
}

std::unique_ptr<engine::AudioClip> SynthSounds::Fail() {
  Buffer b(1.0f);
  const float notes[] = {392.0f, 311.13f, 261.63f};  // G4, E♭4, C4
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    b.Note(0.2f * i, last ? 0.8f : 0.22f, notes[i], 0.8f, last ? 0.35f : 0.3f, {1.0f, 0.45f, 0.25f, 0.12f});
  }
  return b.Finish("fail", kEffectPeak);
}

std::unique_ptr<engine::AudioClip> SynthSounds::Win() {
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

std::unique_ptr<engine::AudioClip> SynthSounds::Music() {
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

void RegisterSounds() {
  using Make = std::unique_ptr<engine::AudioClip> (*)();
  constexpr Make makers[] = {SynthSounds::Swoosh, SynthSounds::Chop, SynthSounds::Thud, SynthSounds::Coin,
                             SynthSounds::Click,  SynthSounds::Fail, SynthSounds::Win,  SynthSounds::Music};
  static_assert(std::size(makers) == kSoundPaths.size());
  engine::AssetDatabase& db = engine::AssetDatabase::Instance();
  for (size_t i = 0; i < kSoundPaths.size(); ++i)
    db.Register(kSoundPaths[i], [make = makers[i]]() -> std::unique_ptr<engine::Asset> { return make(); });
  // The effects are made now, at load: made on first use, the first win's chime cost a
  // long frame mid-play. The music starts with the menu and is made then.
  for (size_t i = 0; i + 1 < kSoundPaths.size(); ++i) db.Load(kSoundPaths[i]);
}

}  // namespace content
