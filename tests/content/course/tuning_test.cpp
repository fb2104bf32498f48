// Measures the knife's feel on a plain plank: the hop from rest, and how it lands after a
// run of taps at a given rhythm. Prints the table docs/tuning.md quotes, and holds the
// envelope the level kit is built around.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tests/content/course/KnifeRig.h"

namespace course_test {
namespace {

struct Landing {
  bool stuck = false;       // blade first: stuck in the plank
  bool knockedBack = false;  // the handle or guard hit first
  float pitch = 0;          // at the first contact, degrees from blade-up
  float z = 0, peakY = 0;   // where, and the highest point of the flight
  float seconds = 0;        // from the first tap
};

// Taps `taps` times, `interval` seconds apart, then waits for the first ground contact.
Landing Fly(KnifeRig& rig, int taps, float interval) {
  Landing out;
  bool knocked = false;
  auto token = rig.checker->OnKnifeKnockBack.AddListener([&] { knocked = true; });
  const float z0 = rig.knife->transform().position().z;
  float t = 0;
  for (int i = 0; i < taps; ++i) {
    rig.Tap();
    t += 2 / 60.f;
    for (; t < interval * static_cast<float>(i + 1); t += 1 / 60.f) {
      rig.rt.Frame(1 / 60.f);
      out.peakY = std::max(out.peakY, rig.knife->transform().position().y);
    }
  }
  for (int f = 0; f < 60 * 4 && !rig.mover->stop && !knocked; ++f, t += 1 / 60.f) {
    rig.rt.Frame(1 / 60.f);
    out.peakY = std::max(out.peakY, rig.knife->transform().position().y);
  }
  out.stuck = rig.mover->stop;
  out.knockedBack = knocked;
  out.pitch = rig.Pitch();
  out.z = rig.knife->transform().position().z - z0;
  out.seconds = t;
  rig.checker->OnKnifeKnockBack.RemoveListener(token);
  // Settle: after a knock-back the knife is let to come to rest and stuck again by a
  // fresh tap sequence, so every trial starts from a stuck knife.
  for (int tries = 0; tries < 8 && !rig.mover->stop; ++tries) {
    rig.rt.Run(1.5f);
    if (!rig.mover->stop) {
      rig.Tap();
      rig.rt.Run(1.5f);
    }
  }
  rig.rt.Run(0.3f);
  return out;
}

TEST(KnifeTuning, HopFromRestIsAboutOnePieceAndLandsBladeFirst) {
  KnifeRig rig;
  std::vector<Landing> hops;
  for (int i = 0; i < 8; ++i) hops.push_back(Fly(rig, 1, 0.1f));
  for (const Landing& h : hops) {
    std::printf("hop: forward %.2f up %.2f pitch %.0f %s after %.2f s\n", h.z, h.peakY - 0.43f, h.pitch,
                h.stuck ? "stuck" : (h.knockedBack ? "knocked back" : "loose"), h.seconds);
    EXPECT_TRUE(h.stuck);
    EXPECT_GE(h.z, 3.0f);
    EXPECT_LE(h.z, 6.0f);
    EXPECT_GE(h.peakY - 0.43f, 2.0f);
    EXPECT_LE(h.peakY - 0.43f, 3.2f);
  }
}

TEST(KnifeTuning, RhythmLandsBladeFirstAndLateTapsRisk) {
  // Rhythmic: a tap per flip (a hop lasts about a second), or a mid-air tap near the top
  // to stretch a hop. Careless: a tap just before the knife would land.
  struct Rhythm {
    int taps;
    float interval;
    bool careless;
  };
  const Rhythm rhythms[] = {{2, 0.15f, false}, {2, 0.3f, false}, {2, 0.5f, false}, {3, 0.5f, false},
                            {3, 1.05f, false}, {2, 0.8f, false}, {2, 0.9f, true},  {3, 0.9f, true}};
  KnifeRig rig;
  float rhythmStuck = 0, rhythmTrials = 0, carelessStuck = 0, carelessTrials = 0;
  for (const Rhythm& r : rhythms) {
    int stuck = 0;
    constexpr int kTrials = 6;
    float pitchSum = 0;
    for (int i = 0; i < kTrials; ++i) {
      const Landing l = Fly(rig, r.taps, r.interval);
      stuck += l.stuck ? 1 : 0;
      pitchSum += std::fabs(l.pitch);
    }
    std::printf("%d taps every %.2f s: %d/%d blade first, mean |pitch| %.0f\n", r.taps, r.interval, stuck, kTrials,
                pitchSum / kTrials);
    (r.careless ? carelessStuck : rhythmStuck) += static_cast<float>(stuck);
    (r.careless ? carelessTrials : rhythmTrials) += kTrials;
  }
  EXPECT_GE(rhythmStuck / rhythmTrials, 0.75f);
  EXPECT_LT(carelessStuck / carelessTrials, rhythmStuck / rhythmTrials);
}

}  // namespace
}  // namespace course_test
