/*
 * Builds JSON from the engine's current runtime, asset database and preferences, plus whatever
 * hooks the GameProbe carries. InspectObject describes one object found by name, while DumpState
 * gathers the whole snapshot and uses PrefValue for each stored preference. Hooks may be unset, so
 * each is tested before it is called.
 */
#include "app/StateReport.h"

#include "app/GameProbe.h"
#include "app/JsonLines.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/ValueAccess.h"
#include "game/data/GlobalDate.h"

namespace app {

using nlohmann::json;

// A linear scan in the runtime's order. Destroyed objects can still be listed there, so they are
// skipped.
engine::GameObject* FindAnyObject(const std::string& name) {
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == name) return o.get();
  return nullptr;
}

engine::ValueAccess* FindValue(const std::string& name) {
  auto& assets = engine::AssetDatabase::Instance();
  // Checked first so that an unknown name never reaches Load.
  if (!assets.IsRegistered(name)) return nullptr;
  return dynamic_cast<engine::ValueAccess*>(assets.Load(name));
}

json PrefValue(const std::string& key) {
  const auto v = engine::PlayerPrefs::Get(key);
  // A missing key becomes JSON null, not an error.
  if (!v) return nullptr;
  return std::visit(
      [](const auto& x) -> json {
        // Floats go through JsonLines::Number like the other numbers reported here; the remaining
        // types convert to JSON directly.
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>)
          return JsonLines::Number(x);
        else
          return x;
      },
      *v);
}

json InspectObject(const std::string& name, GameProbe& probe) {
  engine::GameObject* go = FindAnyObject(name);
  // A missing object is still an answer, told apart by its `missing` field.
  if (!go) return {{"inspect", name}, {"missing", true}};
  const auto p = go->transform().position();
  const auto s = go->transform().localScale();
  json out = {{"inspect", name},
              {"active", go->activeInHierarchy()},
              {"position", JsonLines::Vec(p.x, p.y, p.z)},
              {"scale", JsonLines::Vec(s.x, s.y, s.z)}};
  // Runs last, on the finished object, so the hook can add fields or replace the ones above.
  if (probe.inspectExtras) probe.inspectExtras(*go, out);
  return out;
}

json DumpState(GameProbe& probe, std::vector<std::string> logLines, std::vector<std::string> events) {
  json values = json::object();
  // Walks only assets already loaded, so taking a dump loads none. Should two share a name, the
  // later one wins.
  for (engine::Asset* a : engine::AssetDatabase::Instance().loaded())
    if (auto* v = dynamic_cast<engine::ValueAccess*>(a)) values[a->name()] = v->ValueAsJson();
  json prefs = json::object();
  for (const std::string& key : engine::PlayerPrefs::Keys()) prefs[key] = PrefValue(key);

  // An unset hook gives null for the knife and an empty array for the others, so a dump has the
  // same keys whichever hooks are bound.
  json d = {
      {"frame", engine::Time::frameCount()},
      {"time", JsonLines::Number(engine::Time::time())},
      {"unscaledTime", JsonLines::Number(engine::Time::unscaledTime())},
      {"timeScale", JsonLines::Number(engine::Time::timeScale())},
      {"scene", engine::SceneManager::activeSceneIndex()},
      {"gameState", GlobalDate::GameStateName()},
      {"channel", GlobalDate::channel},
      {"values", std::move(values)},
      {"prefs", std::move(prefs)},
      {"knife", probe.knife ? probe.knife() : json(nullptr)},
      {"active", probe.activeUi ? json(probe.activeUi()) : json::array()},
      {"sdk", probe.drainSdkJournal ? probe.drainSdkJournal() : json::array()},
      {"haptics", probe.drainHaptics ? json(probe.drainHaptics()) : json::array()},
      {"audio", probe.drainAudio ? probe.drainAudio() : json::array()},
      {"events", std::move(events)},
      {"log", std::move(logLines)},
  };
  // The double braces make an object with the one key `dump`; single ones would make a two-element
  // array.
  return {{"dump", std::move(d)}};
}

}  // namespace app
