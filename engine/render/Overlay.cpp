/*
 * Keeps the list of overlay sources, each at most once, in order of registration.
 */
#include "engine/render/Overlay.h"

#include <algorithm>

namespace engine {

void OverlaySource::Register() {
  if (std::find(sources_.begin(), sources_.end(), this) == sources_.end()) sources_.push_back(this);
}

void OverlaySource::Unregister() { std::erase(sources_, this); }

}  // namespace engine
