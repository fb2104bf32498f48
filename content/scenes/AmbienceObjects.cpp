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

// Eight seconds of a soft low hum that swells and settles. Every partial and swell makes a
// whole number of cycles in the loop, so it wraps without a seam.
std::unique_ptr<engine::AudioClip> Ambience() {
  constexpr int kRate = 48000;
  constexpr float kSeconds = 8;
  constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
  constexpr float kPeak = 0.12f;
  std::vector<float> d(static_cast<size_t>(kSeconds * kRate));
  for (size_t i = 0; i < d.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float swell = 0.75f + 0.25f * std::sin(kTwoPi * 0.125f * t);
    const float drift = 0.5f + 0.5f * std::sin(kTwoPi * 0.25f * t + 1.0f);
    d[i] = swell * (0.6f * std::sin(kTwoPi * 55.0f * t) + 0.3f * std::sin(kTwoPi * 82.5f * t)) +
           0.15f * drift * std::sin(kTwoPi * 110.25f * t);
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

  auto* go = engine::GameObject::Create("Ambience");
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetClip(Db().Get<engine::AudioClip>(kAmbiencePath));
  source->SetLoop(true);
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
    const bool on = ref->soundOn->Value;
    for (engine::AudioSource* source : ref->mysources)
      if (source && source->isPlaying() != on) {
        ref->TurnOnAmbience(on);
        return;
      }
  });
}

}  // namespace content::scenes
