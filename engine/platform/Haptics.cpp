/*
 * Keeps haptic requests as names in one static, unlocked list until a caller drains it.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace engine {

const char* Haptics::Name(HapticKind kind) {
  switch (kind) {
    case HapticKind::Light:
      return "Light";
    case HapticKind::Medium:
      return "Medium";
    case HapticKind::Heavy:
      return "Heavy";
    case HapticKind::Success:
      return "Success";
    case HapticKind::Fail:
      return "Fail";
  }
  return "Unknown";
}

void Haptics::Play(HapticKind kind) {
  // At 256 entries the oldest makes room for the new one.
  if (recorded_.size() >= kMaxRecorded) recorded_.erase(recorded_.begin());
  recorded_.emplace_back(Name(kind));
  if (Debug::isDebugBuild()) Debug::Log(std::string("haptic ") + Name(kind));
}

std::vector<std::string> Haptics::Drain() {
  std::vector<std::string> out;
  // Swapping empties the list without copying its strings.
  out.swap(recorded_);
  return out;
}

}  // namespace engine
