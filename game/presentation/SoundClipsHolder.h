#pragma once
// The clip table: a sound id is an index into allClips.
#include <vector>

#include "engine/core/AssetDatabase.h"

namespace engine {
class AudioClip;
}

class SoundClipsHolder : public engine::Asset {
 public:
  std::vector<engine::AudioClip*> allClips;
};
