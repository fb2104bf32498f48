#pragma once
// A record of every clip a source started (main clip or one-shot), with the source's pitch
// at that moment, for the headless runner and tests, which read and clear it. A request
// on a disabled source plays nothing and records nothing. Keeps the newest kMaxRecorded.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioStart {
  std::string clip;
  float pitch = 1;
};

class AudioJournal {
 public:
  static void Record(std::string clip, float pitch);
  static const std::vector<AudioStart>& Recorded() { return recorded_; }
  static std::vector<AudioStart> Drain();
  static void Clear() { recorded_.clear(); }
  static constexpr size_t kMaxRecorded = 256;

 private:
  static inline std::vector<AudioStart> recorded_;
};

}  // namespace engine
