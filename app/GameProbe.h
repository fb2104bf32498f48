#pragma once
// What the front ends need of engine services and game parts that the app does not own:
// one slot per question or action. EngineBindings fills the slots from the services that
// exist; an empty slot means the service is absent in this build, and the runner reports
// that instead of guessing.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/IsoTime.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

namespace app {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  engine::Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

struct GameProbe {
  // The knife's snapshot for the dump: position, euler, velocity, kinematic, stuck.
  std::function<nlohmann::json()> knife;
  // Names of the active objects under the UI canvases.
  std::function<std::vector<std::string>()> activeUi;
  // Whether `name` is among activeUi's names, without listing them all.
  std::function<bool(std::string_view name)> showsUi;
  // A finger (and the UI pointer) at a screen position, going down or up.
  std::function<void(engine::Vector2 screen, bool down)> pointer;
  std::function<void()> backKey;
  // Screen rectangle of a UI element, when the object is one.
  std::function<std::optional<ScreenRect>(engine::GameObject&)> uiRect;
  // Adds "text", "fill", "color", "interactable" where the object has them.
  std::function<void(engine::GameObject&, nlohmann::json&)> inspectExtras;
  // Entries since the last call.
  std::function<nlohmann::json()> drainSdkJournal;
  std::function<std::vector<std::string>()> drainHaptics;
  // Clips started since the last call: {"clip": name, "pitch": p}.
  std::function<nlohmann::json()> drainAudio;
  // SDK changes during a run: "ready", "result", "switch", "param", "remote". An empty
  // result means it was applied; otherwise the reason it was not.
  std::function<std::string(const std::string& what, const std::string& name, const std::string& value)> sdk;
  std::function<void(const IsoTime&)> setClock;
  std::function<void(double seconds)> advanceClock;
  // Types `text` into the active input field `name` and ends the edit; the reason when it
  // cannot.
  std::function<std::string(const std::string& name, const std::string& text)> typeText;
  // Writes a PNG of the frame as drawn (window only); the reason when it cannot.
  std::function<std::string(const std::string& file)> screenshot;
  // The game's own way on after a level (the end panel's button), for the built-in player.
  std::function<void()> restartLevel;
  // True once the game asked the platform to end the process (exit dialog).
  std::function<bool()> exitRequested;
};

}  // namespace app
