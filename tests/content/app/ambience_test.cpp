#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/content/app/GameRun.h"

namespace {

engine::AudioSource* Ambience() {
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == "Ambience") return o->GetComponent<engine::AudioSource>();
  return nullptr;
}

// The room tone made in the loading scene plays on in the game scene, across a restart of
// the level, and stops and starts again with the sound switch.
TEST(Ambience, OutlivesSceneLoadsAndFollowsTheSoundSwitch) {
  app_test::GameRun game;
  ASSERT_EQ(game.Run("until state MENU 10\n"), 0);
  engine::AudioSource* source = Ambience();
  ASSERT_NE(source, nullptr) << "left behind with the loading scene";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());

  ASSERT_EQ(game.Run("set SoundOn false\nframes 2\n"), 0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->enabled());
  ASSERT_EQ(game.Run("set SoundOn true\nframes 2\n"), 0);
  EXPECT_TRUE(source->isPlaying());

  // A lost level reloads the game scene; the same keeper goes on, with no second one.
  ASSERT_EQ(game.Run("tap\nuntil state PLAY 2\nwait 1.5\ntap\nwait 1.5\ntap\nwait 0.3\ntap\n"
                     "until event OnGameFailed 3\nwait 0.5\nclick RestartButton\nuntil scene 1 2\n"
                     "until state MENU 10\n"),
            0);
  int keepers = 0;
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == "Ambience") ++keepers;
  EXPECT_EQ(keepers, 1);
  EXPECT_EQ(Ambience(), source);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
