#pragma once
// The JSON the runner prints about the game: the dump snapshot and object inspection.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class ValueAccess;
}  // namespace engine

namespace app {

struct GameProbe;

// The first object of that name, active or not; null when there is none.
engine::GameObject* FindAnyObject(const std::string& name);
// A value asset by name or path; null when there is none (or it holds no single value).
engine::ValueAccess* FindValue(const std::string& name);

nlohmann::json InspectObject(const std::string& name, GameProbe& probe);
// `logLines` are the log lines and `events` the names of the game events raised (in order)
// since the last dump.
nlohmann::json DumpState(GameProbe& probe, std::vector<std::string> logLines,
                         std::vector<std::string> events = {});

nlohmann::json PrefValue(const std::string& key);

}  // namespace app
