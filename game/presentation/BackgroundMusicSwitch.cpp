/*
 * Drives the music player from the sound setting. Awake has to find the player before OnEnable
 * runs, because Apply does nothing without it.
 */
#include "game/presentation/BackgroundMusicSwitch.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/BoolValue.h"

void BackgroundMusicSwitch::Awake() {
  // The root is kept, so the parents above this object survive the scene load too.
  engine::DontDestroyOnLoad(&transform().root()->gameObject());
  player = GetComponent<engine::MusicPlayer>();
  if (!player)
    engine::Debug::LogError("BackgroundMusicSwitch (" + gameObject().name() + "): no MusicPlayer beside it");
  if (!soundON)
    engine::Debug::LogError("BackgroundMusicSwitch (" + gameObject().name() + "): soundON is not set");
}

void BackgroundMusicSwitch::OnEnable() {
  if (!soundON) return;
  Listen(soundON->MyValueChanged, [this](bool on) { Apply(on); });
  // The listener only hears later changes, so the current value is applied by hand.
  Apply(soundON->MyValue());
}

void BackgroundMusicSwitch::Apply(bool on) {
  if (!player || !music) return;
  if (on)
    player->Play(music, fadeSeconds);
  else
    player->Stop(fadeSeconds);
}
