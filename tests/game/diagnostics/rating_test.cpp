/*
 * Checks how a device is graded and what the grade changes. Processor and graphics facts are
 * turned into points, points into a DeviceRank, and the lower of the two ranks becomes the
 * device's quality, which sets the far clip distance of cameras. The rating tests pass facts
 * straight in, while AutoQualityTest installs them as the current device and uses the static
 * AutoQuality state. Two small tables cover the frame-rate quality formula and the frame-time
 * text.
 */
#include <gtest/gtest.h>

#include "engine/core/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "game/diagnostics/AutoQuality.h"
#include "game/diagnostics/CheckQualitySettings.h"
#include "game/diagnostics/FPSDisplayer.h"

namespace {

using Tarvex::Analysis::Optimization::AutoQuality;
using Tarvex::Analysis::Optimization::DeviceRank;

// Leaves the graphics facts at their defaults; a test that needs them assigns them afterwards.
engine::DeviceFacts Cpu(int cores, int mhz, int ram) {
  engine::DeviceFacts f;
  f.processorCount = cores;
  f.processorFrequencyMHz = mhz;
  f.systemMemoryMB = ram;
  return f;
}

engine::GraphicsFacts Gpu(bool multi, int shader, int ram) {
  engine::GraphicsFacts g;
  g.multiThreaded = multi;
  g.shaderLevel = shader;
  g.memoryMB = ram;
  return g;
}

TEST(CPURating, PointsAtEachThreshold) {
  // Cores, clock and memory each give 0 to 3 points. {8, 1700, 4000} is 3 + 2 + 3 = 8, high end;
  // {4, 1400, 1200} is 2 + 1 + 1 = 4, mid end. Going one below a threshold costs a point: {7,
  // 1999, 3999} loses three against the first row. In these rows 8 and up is high, 4 to 6 mid, 1
  // to 3 low and 0 very low.
  struct Case {
    int cores, mhz, ram, points;
    DeviceRank rank;
  } cases[] = {
      {8, 2000, 4000, 9, DeviceRank::HIGH_END}, {7, 1999, 3999, 6, DeviceRank::MID_END},
      {4, 1700, 2500, 6, DeviceRank::MID_END},  {3, 1699, 2499, 3, DeviceRank::LOW_END},
      {2, 1400, 1200, 3, DeviceRank::LOW_END},  {1, 1399, 1199, 0, DeviceRank::VERY_LOW_END},
      {2, 1400, 1000, 2, DeviceRank::LOW_END},  {8, 2000, 1000, 6, DeviceRank::MID_END},
      {8, 1700, 4000, 8, DeviceRank::HIGH_END}, {8, 1400, 1200, 5, DeviceRank::MID_END},
      {4, 1400, 1200, 4, DeviceRank::MID_END},  {2, 0, 0, 1, DeviceRank::LOW_END},
  };
  for (const Case& c : cases) {
    const AutoQuality::CPURating r(Cpu(c.cores, c.mhz, c.ram));
    EXPECT_EQ(r.Points(), c.points) << c.cores << " cores " << c.mhz << " MHz " << c.ram << " MB";
    EXPECT_EQ(r.rank, c.rank) << c.cores << " cores " << c.mhz << " MHz " << c.ram << " MB";
  }
}

TEST(GPURating, PointsAtEachThresholdAndNeverVeryLow) {
  // The rows add up as one point for multi-threading, one to four for the shader level with steps
  // at 40, 45 and 50, and zero to three for memory. {true, 49, 3999} is 1 + 3 + 2 = 6. The shader
  // level gives a point even at 0, which is why the lowest rank does not occur. Fewer points are
  // needed than for a processor: 5 is high end and 3 is mid.
  struct Case {
    bool multi;
    int shader, ram, points;
    DeviceRank rank;
  } cases[] = {
      {false, 45, 3000, 5, DeviceRank::HIGH_END}, {false, 35, 1000, 1, DeviceRank::LOW_END},
      {true, 50, 4000, 8, DeviceRank::HIGH_END},  {true, 49, 3999, 6, DeviceRank::HIGH_END},
      {false, 40, 1200, 3, DeviceRank::MID_END},  {false, 39, 1199, 1, DeviceRank::LOW_END},
      {true, 0, 0, 2, DeviceRank::LOW_END},       {false, 45, 1199, 3, DeviceRank::MID_END},
      {false, 44, 2500, 4, DeviceRank::MID_END},  {true, 40, 1199, 3, DeviceRank::MID_END},
  };
  for (const Case& c : cases) {
    const AutoQuality::GPURating r(Gpu(c.multi, c.shader, c.ram));
    EXPECT_EQ(r.Points(), c.points) << c.multi << " " << c.shader << " " << c.ram;
    EXPECT_EQ(r.rank, c.rank) << c.multi << " " << c.shader << " " << c.ram;
  }
}

TEST(DeviceRating, TakesTheLowerOfTheTwoRanks) {
  engine::DeviceFacts f = Cpu(8, 2000, 4000);
  f.graphics = Gpu(false, 45, 3000);
  EXPECT_EQ(AutoQuality::DeviceRating(f).rank, DeviceRank::HIGH_END);
  // One point, low end, pulls down a processor that scored the full nine.
  f.graphics = Gpu(false, 35, 1000);
  EXPECT_EQ(AutoQuality::DeviceRating(f).rank, DeviceRank::LOW_END);
  // A processor with no points is the lowest rank whatever the graphics chip.
  engine::DeviceFacts weak = Cpu(1, 1000, 500);
  weak.graphics = Gpu(true, 50, 4000);
  EXPECT_EQ(AutoQuality::DeviceRating(weak).rank, DeviceRank::VERY_LOW_END);
}

// Installs facts, rates them, and restores the machine's afterwards.
class AutoQualityTest : public ::testing::Test {
 protected:
  // Order matters: the facts go in first, then old ratings are dropped, so that AssessQuality
  // works from the new facts.
  void Rate(engine::DeviceFacts f) {
    engine::DeviceInfo::Install(std::move(f));
    AutoQuality::ForgetRatings();
    AutoQuality::AssessQuality();
  }
  // The installed facts and the ratings are static and would otherwise reach later tests.
  ~AutoQualityTest() override {
    engine::DeviceInfo::Reset();
    AutoQuality::ForgetRatings();
  }
  engine::Runtime rt;
};

TEST_F(AutoQualityTest, FarDistanceByRankOnEveryCamera) {
  // The processor has 1 + 1 + 0 = 2 points, low end, so the strong graphics chip does not help.
  engine::DeviceFacts phone = Cpu(2, 1400, 1000);
  phone.graphics = Gpu(true, 50, 4000);
  Rate(phone);
  EXPECT_EQ(AutoQuality::DeviceQuality, DeviceRank::LOW_END);
  auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
  auto* off = engine::GameObject::Create("off")->AddComponent<engine::Camera>();
  // An inactive camera must get the distance too, since it may be switched on later in the scene.
  off->gameObject().SetActive(false);
  AutoQuality::OnSceneLoaded(1);
  EXPECT_EQ(cam->farClipPlane, 100);
  EXPECT_EQ(off->farClipPlane, 100);

  const std::pair<DeviceRank, float> table[] = {{DeviceRank::VERY_LOW_END, 50},
                                                {DeviceRank::LOW_END, 100},
                                                {DeviceRank::MID_END, 250},
                                                {DeviceRank::HIGH_END, 500}};
  for (const auto& [rank, far] : table) {
    // The rank is written directly, so the table tests the distance alone, without rating a
    // device.
    AutoQuality::DeviceQuality = rank;
    AutoQuality::OnSceneLoaded(1);
    EXPECT_EQ(cam->farClipPlane, far);
  }
}

TEST_F(AutoQualityTest, StepsStopAtTheEnds) {
  // No points, so the device starts on the lowest rank and a further decrease has nowhere to go.
  Rate(Cpu(1, 0, 0));
  auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
  AutoQuality::DecreaseQuality();
  EXPECT_EQ(AutoQuality::DeviceQuality, DeviceRank::VERY_LOW_END);
  AutoQuality::IncreaseQuality();
  EXPECT_EQ(AutoQuality::DeviceQuality, DeviceRank::LOW_END);
  EXPECT_EQ(cam->farClipPlane, 100);
  AutoQuality::DeviceQuality = DeviceRank::HIGH_END;
  // A distance no rank uses, so that a renewed write of 500 would show.
  cam->farClipPlane = 1;
  AutoQuality::IncreaseQuality();
  EXPECT_EQ(AutoQuality::DeviceQuality, DeviceRank::HIGH_END);
  EXPECT_EQ(cam->farClipPlane, 1) << "a step at the top re-applies nothing";
}

TEST(CheckQualitySettings, QualityFormulaAtItsEnds) {
  // The changes fit three equal parts of the range from 20 to 55 fps, each about 11.67 wide:
  // quality 1 from 31.67, 2 from 43.33 and 3 from 55. Values outside the range stay at 0 or 3.
  const std::pair<float, int> cases[] = {{0, 0},     {20, 0}, {30, 0},    {31.6f, 0}, {31.7f, 1}, {43.3f, 1},
                                         {43.4f, 2}, {44, 2}, {54.9f, 2}, {55, 3},    {60, 3},    {500, 3}};
  for (const auto& [fps, q] : cases) EXPECT_EQ(CheckQualitySettings::QualityFor(fps), q) << fps;
}

TEST(FPSDisplayer, FrameTimeText) {
  // Milliseconds get one decimal and the frame rate none: 1/60 s is 16.67 ms, shown as 16.7, and
  // 0.003 s is 333.3 fps, shown as 333.
  const std::pair<float, const char*> cases[] = {
      {1.0f / 60, "16.7 ms (60 fps)"}, {0.0125f, "12.5 ms (80 fps)"}, {0.04f, "40.0 ms (25 fps)"},
      {0.1f, "100.0 ms (10 fps)"},     {0.003f, "3.0 ms (333 fps)"},  {1.0f / 30, "33.3 ms (30 fps)"},
  };
  for (const auto& [dt, text] : cases) EXPECT_EQ(Tarvex::Analysis::FPSDisplayer::Text(dt), text);
}

}  // namespace
