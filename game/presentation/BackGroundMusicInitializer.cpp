/*
 * Looks for a living music player before anything else, so a scene entered while one exists adds
 * no second, and an unset template is reported only when it is needed.
 */
#include "game/presentation/BackGroundMusicInitializer.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"

void BackGroundMusicInitializer::Start() {
  if (engine::FindObjectOfType<engine::MusicPlayer>(true)) return;
  if (!BackgroundMusic) {
    engine::Debug::LogError("BackGroundMusicInitializer (" + gameObject().name() +
                            "): BackgroundMusic is not set");
    return;
  }
  engine::Instantiate(*BackgroundMusic, {0, -400, 0}, {});
}
