/*
 * Registers the synthesised sounds and scans each clip's samples for level, length and clean ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/sounds/SynthSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Runtime.h"

namespace {

TEST(SynthSounds, EveryClipIsShortCleanAndAudible) {
  engine::Runtime rt;
  content::RegisterSounds();
  for (const char* path : content::kSoundPaths) {
    SCOPED_TRACE(path);
    auto* clip = engine::AssetDatabase::Instance().Get<engine::AudioClip>(path);
    ASSERT_NE(clip, nullptr);
    const bool music = std::string(path) == "Sounds/music";
    const auto& d = clip->data();
    float peak = 0;
    bool finite = true;
    for (float v : d) {
      peak = std::max(peak, std::fabs(v));
      // Tracked apart from the peak, because std::max(peak, NaN) returns the old peak and would
      // hide a bad sample.
      finite = finite && std::isfinite(v);
    }
    EXPECT_TRUE(finite);
    EXPECT_EQ(clip->frequency(), content::SynthSounds::kRate);
    EXPECT_LE(peak, content::SynthSounds::kEffectPeak + 1e-4f);
    EXPECT_GT(peak, 0.3f);
    // Music loops, so its last sample must lie close to its first. Effects play once and must
    // instead start and end near zero, or they would click.
    if (music) {
      EXPECT_FLOAT_EQ(clip->length(), 8.0f);
      EXPECT_LT(std::fabs(d.back() - d.front()), 0.05f);  // the loop point does not click
    } else {
      EXPECT_LE(clip->length(), 1.5f);
      EXPECT_LT(std::fabs(d.front()), 0.01f);
      EXPECT_LT(std::fabs(d.back()), 0.01f);
    }
  }
}

}  // namespace
