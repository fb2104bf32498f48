/*
 * Sends sound ids to a shared request event that Awake loads by path. Awake also finds the
 * ISoundable on the object, which OnEnable needs for the default action. PlaySoundHandler sends
 * the id and then invokes OnSoundPlayed, while PlayRandom only sends the request.
 */
#include "game/presentation/PlaySound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/GameEvent.h"
#include "game/presentation/ISoundable.h"

void PlaySound::Awake() {
  OnSoundRequested = engine::Resources::Load<DataSystem::GameEvent>(kRequestPath);
  if (!OnSoundRequested)
    engine::Debug::LogError("PlaySound (" + gameObject().name() + "): no sound request at " + kRequestPath);
  soundable = GetComponent<ISoundable>();
  if (!soundable) return;
  // Lets the object's PlayNamed reach this player.
  soundable->SetMyPlaySound(this);
}

void PlaySound::OnEnable() {
  // The default sound follows the object's default action while this is enabled.
  if (soundable && onDefaultEvent) Listen(soundable->DefaultEventcall(), [this] { PlayDefault(); });
  if (playOnEnable) PlaySoundHandler(onEnableID);
}

void PlaySound::OnDisable() {
  if (playOnDisable) PlaySoundHandler(onDisableID);
}

void PlaySound::Raise(int id) const {
  if (OnSoundRequested) OnSoundRequested->RaiseInt(id);
}

void PlaySound::PlaySoundHandler(int id2) {
  // OnSoundPlayed follows even when the request event failed to load, as Raise then does nothing.
  Raise(id2);
  OnSoundPlayed.Invoke();
}

void PlaySound::PlaySoundHandler() {
  // A filled list wins over the single id: with 7 and 9 listed, 7 is played.
  PlaySoundHandler(selectedSoundIDs.empty() ? selectedSoundID : selectedSoundIDs.front());
}

void PlaySound::PlayRandom() {
  if (selectedSoundIDs.empty()) {
    Raise(selectedSoundID);
    return;
  }
  Raise(selectedSoundIDs[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(selectedSoundIDs.size())))]);
}

void PlaySound::PlayDefault() { PlaySoundHandler(onDefaultEventID); }
