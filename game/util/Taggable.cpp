/*
 * Resolves an object's selected indices to names in the holder, skipping indices out of range.
 */
#include "game/util/Taggable.h"

bool Taggable::CompareMyTag(std::string_view comparer) const {
  if (!tHolder) return false;
  for (const int i : selectedTags) {
    if (i < 0 || i >= static_cast<int>(tHolder->tags.size())) continue;
    if (tHolder->tags[i] == comparer) return true;
  }
  return false;
}
