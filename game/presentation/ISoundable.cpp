/*
 * Turns a sound name into an id and hands it to the object's PlaySound, warning when either is
 * absent.
 */
#include "game/presentation/ISoundable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/presentation/PlaySound.h"

std::vector<int> ISoundable::GetIndexOfThisName(const std::string& name) const {
  std::vector<int> out;
  for (const SoundIndexerHolder& h : myIndexes)
    if (h.Name == name) out.push_back(h.index);
  return out;
}

void ISoundable::PlayNamed(const std::string& name, const std::string& owner) const {
  const std::vector<int> ids = GetIndexOfThisName(name);
  if (ids.empty()) {
    engine::Debug::LogWarning(owner + ": no sound entry named " + name);
    return;
  }
  if (!myPlaySound) {
    engine::Debug::LogWarning(owner + ": no PlaySound for " + name);
    return;
  }
  // The size is passed as the upper bound, so indexing relies on Range leaving that bound out:
  // three ids give 0, 1 or 2.
  myPlaySound->PlaySoundHandler(
      ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))]);
}
