/*
 * Rates the device from its processor and graphics facts and sets how far cameras draw to match.
 * Each part earns points that become a rank, and the weaker part decides the device's rank.
 * AssessQuality copies that rank into DeviceQuality and hooks scene loading, so cameras of later
 * scenes get the matching far plane. IncreaseQuality and DecreaseQuality then move the rank one
 * step and apply it at once. The device rating is built on first use and kept until ForgetRatings.
 */
#include "game/diagnostics/AutoQuality.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace Tarvex::Analysis::Optimization {

namespace {

// Points of one measure against its three thresholds.
int Score(int v, int high, int mid, int low) {
  // Tested from the top down, so the thresholds must be passed in falling order; a value equal to
  // a threshold earns its points.
  if (v >= high) return 3;
  if (v >= mid) return 2;
  if (v >= low) return 1;
  return 0;
}

struct Ratings {
  std::unique_ptr<AutoQuality::DeviceRating> device;
};
// A missing rating is built here, so callers can dereference device without a null check.
Ratings& Current() {
  static Ratings r;
  if (!r.device) r.device = std::make_unique<AutoQuality::DeviceRating>(engine::DeviceInfo::Current());
  return r;
}

}  // namespace

const char* DeviceRankName(DeviceRank rank) {
  switch (rank) {
    case DeviceRank::VERY_LOW_END:
      return "VERY_LOW_END";
    case DeviceRank::LOW_END:
      return "LOW_END";
    case DeviceRank::MID_END:
      return "MID_END";
    case DeviceRank::HIGH_END:
      return "HIGH_END";
  }
  // Reached only by a value outside the enum, which is treated as the lowest rank.
  return "VERY_LOW_END";
}

AutoQuality::CPURating::CPURating(const engine::DeviceFacts& f)
    : model(f.processorType),
      coreCount(f.processorCount),
      frequency(f.processorFrequencyMHz),
      ram(f.systemMemoryMB) {
  // Points reads the members set in the initialiser list, so it has to run in the body. Three
  // measures at 0 to 3 each give a total of 0 to 9.
  const int p = Points();
  rank = p >= HIGH_END  ? DeviceRank::HIGH_END
         : p >= MID_END ? DeviceRank::MID_END
         : p >= LOW_END ? DeviceRank::LOW_END
                        : DeviceRank::VERY_LOW_END;
}

int AutoQuality::CPURating::Points() const {
  return Score(coreCount, HIGH_CORE, MID_CORE, LOW_CORE) + Score(frequency, HIGH_FREQ, MID_FREQ, LOW_FREQ) +
         Score(ram, HIGH_RAM, MID_RAM, LOW_RAM);
}

const AutoQuality::CPURating& AutoQuality::CPURating::CURRENT() { return Current().device->cpu; }

AutoQuality::GPURating::GPURating(const engine::GraphicsFacts& g)
    : id(g.deviceId),
      model(g.deviceName),
      isMultiThreaded(g.multiThreaded),
      shaderLvl(g.shaderLevel),
      ram(g.memoryMB) {
  const int p = Points();
  // A graphics chip is never rated below LOW_END.
  rank = p >= HIGH_END ? DeviceRank::HIGH_END : p >= MID_END ? DeviceRank::MID_END : DeviceRank::LOW_END;
}

int AutoQuality::GPURating::Points() const {
  // Threading is a yes or no, so it adds one of two fixed amounts instead of going through Score.
  return (isMultiThreaded ? MID_POINT : LOW_POINT) + Score(shaderLvl, HIGH_SHADER, MID_SHADER, LOW_SHADER) +
         Score(ram, HIGH_RAM, MID_RAM, LOW_RAM);
}

const AutoQuality::GPURating& AutoQuality::GPURating::CURRENT() { return Current().device->gpu; }

// A HIGH_END processor with a LOW_END graphics chip gives LOW_END. This relies on the enum rising
// from worst to best, and on cpu and gpu being declared before rank, since members are initialised
// in declaration order.
AutoQuality::DeviceRating::DeviceRating(const engine::DeviceFacts& f)
    : model(f.deviceModel), cpu(f), gpu(f.graphics), rank(std::min(cpu.rank, gpu.rank)) {}

const AutoQuality::DeviceRating& AutoQuality::DeviceRating::CURRENT() { return *Current().device; }

// References obtained from CURRENT() dangle after this. DeviceQuality keeps its rank until
// AssessQuality runs again.
void AutoQuality::ForgetRatings() { Current().device.reset(); }

float AutoQuality::FarDistance(DeviceRank rank) {
  switch (rank) {
    case DeviceRank::LOW_END:
      return LowDistance;
    case DeviceRank::MID_END:
      return MidDistance;
    case DeviceRank::HIGH_END:
      return HighDistance;
    case DeviceRank::VERY_LOW_END:
      return VeryLowDistance;
  }
  return VeryLowDistance;
}

// Changes no camera itself: those already live keep their far plane until a scene loads or
// ApplyToActiveScene runs.
void AutoQuality::AssessQuality() {
  sceneLoaded_ =
      engine::SceneManager::Instance().sceneLoaded.Subscribe([](int scene) { OnSceneLoaded(scene); });
  DeviceQuality = DeviceRating::CURRENT().rank;
}

void AutoQuality::OnSceneLoaded(int) {
  // Every camera of the live scenes, switched off or not; persistent ones are clipped again,
  // harmlessly.
  const float far = FarDistance(DeviceQuality);
  for (engine::Camera* cam : engine::Runtime::Current().FindObjectsOfType<engine::Camera>(true))
    cam->farClipPlane = far;
}

// The handler ignores the index, so cameras in all live scenes are updated, not just the active
// one's.
void AutoQuality::ApplyToActiveScene() { OnSceneLoaded(engine::SceneManager::activeSceneIndex()); }

void AutoQuality::IncreaseQuality() {
  if (DeviceQuality == DeviceRank::HIGH_END) return;
  // Stepping by one relies on the ranks having consecutive values; the check above stops it
  // leaving the enum.
  DeviceQuality = static_cast<DeviceRank>(static_cast<int>(DeviceQuality) + 1);
  ApplyToActiveScene();
}

void AutoQuality::DecreaseQuality() {
  // At the lowest rank nothing is reapplied, so far planes changed elsewhere stay as they are.
  if (DeviceQuality == DeviceRank::VERY_LOW_END) return;
  DeviceQuality = static_cast<DeviceRank>(static_cast<int>(DeviceQuality) - 1);
  ApplyToActiveScene();
}

}  // namespace Tarvex::Analysis::Optimization
