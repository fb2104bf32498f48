/*
 * Keeps one shared list of clip starts: a full list drops its oldest entry, and Drain takes
 * everything by swapping.
 */
#include "engine/audio/AudioJournal.h"

namespace engine {

void AudioJournal::Record(std::string clip, float pitch) {
  if (recorded_.size() >= kMaxRecorded) recorded_.erase(recorded_.begin());
  recorded_.push_back({std::move(clip), pitch});
}

std::vector<AudioStart> AudioJournal::Drain() {
  std::vector<AudioStart> out;
  out.swap(recorded_);
  return out;
}

}  // namespace engine
