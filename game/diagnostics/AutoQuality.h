#pragma once
// Rates the device once per process from its processor, memory and graphics chip into four
// ranks, and clips every camera of each loaded scene at the rank's far distance. Debug
// tools move the rank up or down at run time.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/DeviceInfo.h"

namespace Tarvex::Analysis::Optimization {

enum class DeviceRank { VERY_LOW_END = 0, LOW_END = 1, MID_END = 2, HIGH_END = 3 };

const char* DeviceRankName(DeviceRank rank);

class AutoQuality {
 public:
  static constexpr float HighDistance = 500;
  static constexpr float MidDistance = 250;
  static constexpr float LowDistance = 100;
  static constexpr float VeryLowDistance = 50;

  struct CPURating {
    static constexpr int HIGH_RAM = 4000, MID_RAM = 2500, LOW_RAM = 1200;
    static constexpr int HIGH_CORE = 8, MID_CORE = 4, LOW_CORE = 2;
    static constexpr int HIGH_FREQ = 2000, MID_FREQ = 1700, LOW_FREQ = 1400;
    static constexpr int HIGH_END = 7, MID_END = 4, LOW_END = 1;
    static constexpr int HIGH_POINT = 3, MID_POINT = 2, LOW_POINT = 1, NO_POINT = 0;

    std::string model;
    int coreCount = 0;
    int frequency = 0;  // MHz
    int ram = 0;        // MB
    DeviceRank rank = DeviceRank::VERY_LOW_END;

    explicit CPURating(const engine::DeviceFacts& facts);
    int Points() const;
    static const CPURating& CURRENT();
  };

  struct GPURating {
    static constexpr int HIGH_RAM = 4000, MID_RAM = 2500, LOW_RAM = 1200;
    static constexpr int HIGH_SHADER = 50, MID_SHADER = 45, LOW_SHADER = 40;
    static constexpr int HIGH_END = 5, MID_END = 3, LOW_END = 1;
    static constexpr int HIGH_POINT = 3, MID_POINT = 2, LOW_POINT = 1, NO_POINT = 0;

    int id = 0;
    std::string model;
    bool isMultiThreaded = false;
    int shaderLvl = 0;
    int ram = 0;  // MB
    DeviceRank rank = DeviceRank::LOW_END;

    explicit GPURating(const engine::GraphicsFacts& facts);
    int Points() const;
    static const GPURating& CURRENT();
  };

  struct DeviceRating {
    std::string model;
    CPURating cpu;
    GPURating gpu;
    DeviceRank rank;

    explicit DeviceRating(const engine::DeviceFacts& facts);
    static const DeviceRating& CURRENT();
  };

  static inline DeviceRank DeviceQuality = DeviceRank::VERY_LOW_END;

  // Once at start-up: rate the device and clip the cameras of every scene loaded from now.
  static void AssessQuality();
  static void IncreaseQuality();
  static void DecreaseQuality();
  static void OnSceneLoaded(int scene);
  static float FarDistance(DeviceRank rank);

  // The CURRENT records are built from the device facts on first use; this rebuilds them
  // (after a test or the window installed new facts).
  static void ForgetRatings();

 private:
  static void ApplyToActiveScene();
  static inline engine::Subscription sceneLoaded_;
};

}  // namespace Tarvex::Analysis::Optimization
