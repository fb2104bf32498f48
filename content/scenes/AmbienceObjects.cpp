// The ambient room tone under the whole game: a keeper made once in the loading scene that
// outlives every scene change and follows the sound switch.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/Wiring.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "game/data/BoolValue.h"
#include "game/flow/PersistMe.h"

namespace content::scenes {

namespace {

constexpr const char* kAmbiencePath = "Sounds/ambience";

// A sine of `hz` (phase `phase`) at every sample, by rotating a phasor: a sine call per
// sample per partial made this clip cost 20 ms of the first frame. The phasor restarts
// from the exact value every block, so rounding never builds up.
class Partial {
 public:
  Partial(double hz, double phase, int rate) : w_(2 * 3.14159265358979323846 * hz / rate), phase_(phase) {}
  // sin(w * i + phase) for i = start, start + 1, ... into out[0..n).
  void Fill(size_t start, size_t n, std::vector<double>& out) const {
    const double step_c = std::cos(w_), step_s = std::sin(w_);
    double c = std::cos(w_ * static_cast<double>(start) + phase_),
           s = std::sin(w_ * static_cast<double>(start) + phase_);
    for (size_t k = 0; k < n; ++k) {
      out[k] = s;
      const double nc = c * step_c - s * step_s;
      s = s * step_c + c * step_s;
      c = nc;
    }
  }

 private:
  double w_, phase_;
};

// Eight seconds of a soft low hum that swells and settles. Every partial and swell makes a
// whole number of cycles in the loop, so it wraps without a seam.
std::unique_ptr<engine::AudioClip> Ambience() {
  constexpr int kRate = 48000;
  constexpr float kSeconds = 8;
  constexpr float kPeak = 0.12f;
  constexpr size_t kBlock = 1024;
  const Partial swellP(0.125, 0, kRate), driftP(0.25, 1.0, kRate), low(55, 0, kRate), fifth(82.5, 0, kRate),
      high(110.25, 0, kRate);
  std::vector<float> d(static_cast<size_t>(kSeconds * kRate));
  std::vector<double> sw(kBlock), dr(kBlock), a(kBlock), b(kBlock), h(kBlock);
  for (size_t start = 0; start < d.size(); start += kBlock) {
    const size_t n = std::min(kBlock, d.size() - start);
    swellP.Fill(start, n, sw);
    driftP.Fill(start, n, dr);
    low.Fill(start, n, a);
    fifth.Fill(start, n, b);
    high.Fill(start, n, h);
    for (size_t k = 0; k < n; ++k) {
      const double swell = 0.75 + 0.25 * sw[k], drift = 0.5 + 0.5 * dr[k];
      d[start + k] = static_cast<float>(swell * (0.6 * a[k] + 0.3 * b[k]) + 0.15 * drift * h[k]);
    }
  }
  float m = 0;
  for (float v : d) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : d) v *= kPeak / m;
  return std::make_unique<engine::AudioClip>("ambience", 1, kRate, std::move(d));
}

}  // namespace

void BuildAmbience() {
  // The keeper is persistent: a second loading scene in the same process keeps the first.
  if (engine::FindObjectOfType<PersistMe>(true)) return;
  if (!Db().IsRegistered(kAmbiencePath))
    Db().Register(kAmbiencePath, []() -> std::unique_ptr<engine::Asset> { return Ambience(); });

  // It stays switched off until the game scene has read the saved sound switch: started
  // here it would sound for a moment even when the player turned sound off.
  auto* go = engine::GameObject::Create("Ambience");
  engine::DontDestroyOnLoad(go);
  go->SetActive(false);
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetClip(Db().Get<engine::AudioClip>(kAmbiencePath));
  source->SetLoop(true);
  source->SetPlayOnAwake(false);  // the keeper starts it, or not, by the switch
  source->SetVolume(0.5f);
  auto* keeper = go->AddComponent<PersistMe>();
  keeper->mysources = {source};
  keeper->soundOn = Bool("SoundOn");
}

void SyncAmbience() {
  auto* keeper = engine::FindObjectOfType<PersistMe>(true);
  if (!keeper || !keeper->soundOn) {
    engine::Debug::LogError("Ambience: no keeper reached the game scene");
    return;
  }
  // The saved sound switch is read in with the game scene and without a change notice, so
  // the keeper made before it is brought in step once the switches are set. A source that
  // already sounds as it should is left alone: its loop runs on through level loads.
  engine::Ref<PersistMe> ref(keeper);
  auto* sync = engine::GameObject::Create("AmbienceSync");
  Listen(sync, "ONAbSetupDone")->OnRaiseEmpty.AddPersistent([ref] {
    if (!ref) return;
    if (!ref->gameObject().activeSelf()) {
      ref->gameObject().SetActive(true);  // wakes in step with the saved switch
      return;
    }
    const bool on = ref->soundOn->Value;
    for (engine::AudioSource* source : ref->mysources)
      if (source && source->isPlaying() != on) {
        ref->TurnOnAmbience(on);
        return;
      }
  });
}

}  // namespace content::scenes
