#pragma once
// The device's haptics: one-shot vibrations of five kinds and a global frequency setting.
// Every request is recorded by name ("Light", "Medium", "Heavy", "Success", "Fail") for the
// headless runner and tests, which read and clear the list. Linux has no vibration motor,
// so here a request is only recorded (and logged in debug builds).
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class HapticKind { Light, Medium, Heavy, Success, Fail };

class Haptics {
 public:
  static void Play(HapticKind kind);
  static void Light() { Play(HapticKind::Light); }
  static void Medium() { Play(HapticKind::Medium); }
  static void Heavy() { Play(HapticKind::Heavy); }
  static void Success() { Play(HapticKind::Success); }
  static void Fail() { Play(HapticKind::Fail); }
  static const char* Name(HapticKind kind);

  // The library's global frequency setting (a tuning panel sets it; 0 when it opens).
  static float Frequency() { return frequency_; }
  static void SetFrequency(float value) { frequency_ = value; }

  // Requests since the last drain, oldest first. The list keeps the newest kMaxRecorded.
  static const std::vector<std::string>& Recorded() { return recorded_; }
  static std::vector<std::string> Drain();
  static void Clear() { recorded_.clear(); }
  static constexpr size_t kMaxRecorded = 256;

 private:
  static inline std::vector<std::string> recorded_;
  static inline float frequency_ = 0;
};

}  // namespace engine
