/*
 * Plays one level headless in a temporary data directory, then looks through what the audio
 * journal and the haptics log recorded for the clips and pulses a won level must produce. The
 * check runs after the autoplay has returned zero, while the host is still alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "engine/audio/AudioJournal.h"
#include "engine/platform/Haptics.h"

namespace app {
namespace {

void ExpectEveryEventHeardAndFelt() {
  std::vector<std::string> clips;
  for (const engine::AudioStart& a : engine::AudioJournal::Recorded()) clips.push_back(a.clip);
  // Only presence counts: repeated clips, additional clips and their order do not fail the check.
  for (const char* expected : {"music", "swoosh", "chop", "thud", "slab", "win"})
    EXPECT_NE(std::find(clips.begin(), clips.end(), expected), clips.end()) << expected << " was not heard";
  const auto& felt = engine::Haptics::Recorded();
  EXPECT_NE(std::find(felt.begin(), felt.end(), "Medium"), felt.end());
  EXPECT_NE(std::find(felt.begin(), felt.end(), "Success"), felt.end());
}

// A whole level played by the built-in player: every event of play is heard and felt.
TEST(LevelSounds, AWonLevelSoundsEveryEvent) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("kc-level-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::FILE* file = std::tmpfile();
  {
    // This scope destroys the runner, the writer and the host before the file is closed and the
    // directory removed.
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    GameHost host(o);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    JsonLines out(file);
    HeadlessRunner runner(host, out);
    ASSERT_EQ(runner.RunAutoplay(1), 0);
    ExpectEveryEventHeardAndFelt();
  }
  std::fclose(file);
  // The error_code overload reports a failed cleanup here instead of throwing out of the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace app
