/*
 * Feeds the knife's position through ProgressAt into a shared value, once a frame for as long as
 * Tracker runs. Both pointers are tested again each frame, so either may be set after the loop has
 * begun. GetScriptName is independent of this and reports the type of the object's first
 * component.
 */
#include "game/world/ProgressionTracker.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "game/data/FloatValue.h"
#include "game/util/Utility.h"

std::string ProgressionTracker::GetScriptName() const {
  const auto& components = gameObject().components();
  if (components.empty()) return {};
  const engine::Component& first = *components.front();
  const char* raw = typeid(first).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : raw;
  // Qualifiers are cut off: "A::B::C" becomes "C".
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// With the start at z 10 and the finish at 110, a knife at 60 gives 0.5.
float ProgressionTracker::ProgressAt(float z) const {
  return Utility::RemapValues(gameStart.z, gamefinish.z, 0, 1, z);
}

engine::Routine ProgressionTracker::Tracker() {
  co_await engine::WaitForSeconds{0.5f};
  for (;;) {
    if (imageFillAmount && knife) imageFillAmount->SetMyValue(ProgressAt(knife->position().z));
    co_await engine::NextFrame{};
  }
}
