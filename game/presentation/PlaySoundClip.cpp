/*
 * Raises the same sound request as PlaySound, with an id picked from its own list or the single
 * fallback id.
 */
#include "game/presentation/PlaySoundClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/GameEvent.h"
#include "game/presentation/PlaySound.h"

void PlaySoundClip::Awake() {
  // The leading :: is needed because inside this class PlaySound names the method, not the other
  // class.
  OnSoundRequested = engine::Resources::Load<DataSystem::GameEvent>(::PlaySound::kRequestPath);
  if (!OnSoundRequested)
    engine::Debug::LogError("PlaySoundClip (" + gameObject().name() + "): no sound request at " +
                            ::PlaySound::kRequestPath);
}

void PlaySoundClip::PlaySound() {
  if (OnSoundRequested)
    OnSoundRequested->RaiseInt(selectedSoundIDs.empty() ? selectedSoundID : selectedSoundIDs[0]);
}

void PlaySoundClip::PlaySound(int id2) {
  if (!OnSoundRequested) return;
  // The argument is a position, not a sound id: with 7 and 9 listed, 1 plays 9, while 2 or -1
  // plays selectedSoundID.
  const bool inList = id2 >= 0 && static_cast<size_t>(id2) < selectedSoundIDs.size();
  OnSoundRequested->RaiseInt(inList ? selectedSoundIDs[static_cast<size_t>(id2)] : selectedSoundID);
}
