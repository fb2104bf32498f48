// GlobalDate's pointer hit tests and the sound mute.
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/data/GlobalDate.h"

namespace {
bool IsOverUI(engine::Vector2 screen) {
  if (!engine::EventSystem::Exists()) {
    engine::Debug::LogError("null EventSystem");
    return false;
  }
  return !engine::EventSystem::Instance().RaycastAll(screen).empty();
}
}  // namespace

void GlobalDate::SetsounMute(bool v) {
  sounMute_ = v;
  engine::AudioListener::SetVolume(v ? 0.0f : 1.0f);
}

bool GlobalDate::isMousePositionOverUI() {
  // Touches and the mouse reach the game as one pointer; a finger that has just gone down
  // and a held mouse button both count.
  const engine::PointerState& p = engine::Input::Instance().pointer();
  if (p.downThisFrame || p.pressed) return IsOverUI(p.position);
  engine::Debug::Log("没点到UI上");
  return false;
}

bool GlobalDate::isMousePositionOver2DCollider() {
  // The engine has no 2D colliders, so nothing can contain the point; without the UI
  // camera the answer is false as well.
  return false;
}
