/*
 * Drives audio sources on a runtime and checks them in two ways: by advancing the clock with
 * rt.Run and asking what still plays, and by pulling frames straight from the mixer and comparing
 * samples. Clips are generated with known values, so the expected output can be worked out by
 * hand. Mixing also moves the sources forward, so the order of Mix and Run calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr int kRate = AudioSystem::kSampleRate;

// With each sample equal, a mixed value shows gain and summing alone, whatever position the source
// has reached.
std::unique_ptr<AudioClip> Constant(float value, float seconds, int rate = kRate) {
  const int n = static_cast<int>(seconds * rate);
  return std::make_unique<AudioClip>("constant", 1, rate, std::vector<float>(n, value));
}

// A sawtooth well below the limiter's knee, so mixed values are exact.
std::unique_ptr<AudioClip> Ramp(int frames, int rate = kRate) {
  std::vector<float> d(frames);
  for (int i = 0; i < frames; ++i) d[i] = static_cast<float>(i % 100) * 0.005f;
  return std::make_unique<AudioClip>("ramp", 1, rate, std::move(d));
}

class AudioTest : public ::testing::Test {
 protected:
  // Volume, pause and time scale are static and would otherwise leak into the next test.
  void TearDown() override {
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    Time::SetTimeScale(1);
  }
  AudioSource* Source(const char* name = "source") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    // Tests start playback themselves, so enabling a source must not do it for them.
    s->SetPlayOnAwake(false);
    return s;
  }
  // The output is interleaved stereo: frame k has its left sample at 2k and its right at 2k + 1. A
  // source or lease must exist first, since Current() is null without one.
  std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    AudioSystem::Current()->Mix(out.data(), frames);
    return out;
  }
  Runtime rt;
};

// The clip lasts one second, so it plays for 1 / pitch seconds: 0.5 at pitch 2 and 2 at pitch 0.5.
// The cases look just before and just after that end. The looping case is still playing after 3
// seconds.
TEST_F(AudioTest, ClipTimingFollowsTheClockScaledByPitch) {
  struct Case {
    float pitch;
    bool loop;
    float after;
    bool playing;
  } cases[] = {
      {1.0f, false, 0.9f, true},   {1.0f, false, 1.1f, false}, {2.0f, false, 0.45f, true},
      {2.0f, false, 0.55f, false}, {0.5f, false, 1.9f, true},  {0.5f, false, 2.1f, false},
      {2.0f, true, 3.0f, true},
  };
  auto clip = Constant(0.1f, 1.0f);
  for (const Case& c : cases) {
    AudioSource* s = Source();
    s->SetClip(clip.get());
    s->SetPitch(c.pitch);
    s->SetLoop(c.loop);
    s->Play();
    rt.Run(c.after);
    EXPECT_EQ(s->isPlaying(), c.playing) << "pitch " << c.pitch << " after " << c.after;
    DestroyImmediate(&s->gameObject());
  }
}

TEST_F(AudioTest, AudioKeepsTimeWhileTheGameIsPaused) {
  auto clip = Constant(0.1f, 1.0f);
  AudioSource* s = Source();
  s->SetClip(clip.get());
  s->Play();
  // Game time stands still, yet the one-second clip still ends within 1.1 seconds.
  Time::SetTimeScale(0);
  rt.Run(1.1f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PitchResamplesTheWaveform) {
  auto clip = Ramp(1000);
  const std::vector<float>& d = clip->data();
  AudioSource* s = Source();
  s->SetClip(clip.get());

  s->SetPitch(2);
  s->Play();
  std::vector<float> out = Mix(200);
  for (int k = 0; k < 200; ++k) {
    // At pitch 2, output frame k is source frame 2k; for k = 3 that is d[6].
    ASSERT_FLOAT_EQ(out[2 * k], d[2 * k]) << k;
    ASSERT_FLOAT_EQ(out[2 * k + 1], d[2 * k]) << k;  // mono reaches both channels
  }

  // Half speed lands between source samples: linear interpolation.
  s->SetPitch(0.5f);
  // Playing again starts from the beginning, so output frame 0 is d[0] once more.
  s->Play();
  out = Mix(100);
  // Even output frames fall on a source sample and odd ones halfway between two: frame 7 is the
  // mean of d[3] and d[4]. Stopping at 49 keeps the highest output frame at 97, within the 100
  // mixed.
  for (int k = 0; k < 49; ++k) {
    ASSERT_FLOAT_EQ(out[2 * (2 * k)], d[k]) << k;
    ASSERT_NEAR(out[2 * (2 * k + 1)], 0.5f * (d[k] + d[k + 1]), 1e-6f) << k;
  }
}

TEST_F(AudioTest, ClipsAtOtherRatesAreResampledToTheMixer) {
  auto half = Ramp(1000, kRate / 2);
  AudioSource* s = Source();
  s->SetClip(half.get());
  s->Play();
  const std::vector<float> out = Mix(100);
  // At half the mixer's rate, output frame 20 is source frame 10, and frame 21 lies midway between
  // 10 and 11.
  EXPECT_FLOAT_EQ(out[2 * 20], half->data()[10]);
  EXPECT_NEAR(out[2 * 21], 0.5f * (half->data()[10] + half->data()[11]), 1e-6f);
  EXPECT_FLOAT_EQ(half->length(), 1000.0f / (kRate / 2));
}

TEST_F(AudioTest, OneShotsOverlapAndSum) {
  auto a = Constant(0.2f, 0.5f);
  auto b = Constant(0.1f, 0.5f);
  AudioSource* s = Source();
  AudioSource* other = Source("other");
  s->PlayOneShot(a.get());
  s->PlayOneShot(a.get(), 0.5f);
  other->PlayOneShot(b.get());
  EXPECT_EQ(s->oneShotCount(), 2);
  const std::vector<float> out = Mix(64);
  // Index 10 is a left sample and 11 a right one. Both hold 0.2, the same clip at half volume, and
  // 0.1 from the other source.
  EXPECT_NEAR(out[10], 0.2f + 0.1f + 0.1f, 1e-6f);
  EXPECT_NEAR(out[11], 0.4f, 1e-6f);

  // A one-shot plays over the main clip and leaves it running.
  s->SetClip(b.get());
  s->Play();
  s->PlayOneShot(a.get());
  // The three earlier one-shots still sound at 0.4 together; the main clip adds 0.1 and the new
  // one-shot 0.2. The sum of 0.7 stays under the 0.8 where limiting begins.
  EXPECT_NEAR(Mix(4)[0], 0.2f + 0.1f + 0.1f + 0.2f + 0.1f, 1e-6f);
  rt.Run(0.6f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 0);
}

TEST_F(AudioTest, DisablingStopsEverythingTheSourcePlays) {
  auto clip = Constant(0.2f, 2.0f);
  struct Case {
    const char* how;
    void (*off)(AudioSource&);
    void (*on)(AudioSource&);
  } cases[] = {
      {"object", [](AudioSource& s) { s.gameObject().SetActive(false); },
       [](AudioSource& s) { s.gameObject().SetActive(true); }},
      {"component", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    AudioSource* s = Source();
    s->SetClip(clip.get());
    s->Play();
    s->PlayOneShot(clip.get());
    rt.Run(0.1f);
    ASSERT_TRUE(s->isPlaying()) << c.how;
    c.off(*s);
    EXPECT_FALSE(s->isPlaying()) << c.how;
    EXPECT_EQ(s->oneShotCount(), 0) << c.how;
    s->Play();  // refused while disabled
    EXPECT_FALSE(s->isPlaying()) << c.how;
    c.on(*s);
    EXPECT_FALSE(s->isPlaying()) << c.how;  // no play-on-awake: stays stopped
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << c.how;
    DestroyImmediate(&s->gameObject());
  }
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenEnabled) {
  auto clip = Constant(0.2f, 1.0f);
  GameObject* go = GameObject::Create("music");
  // Inactive while it is set up, so the clip is in place when activation triggers play-on-awake.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(clip.get());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, MasterVolumeScalesTheMixAndPauseSilencesIt) {
  auto clip = Constant(0.4f, 1.0f);
  AudioSource* s = Source();
  s->SetClip(clip.get());
  s->SetVolume(0.5f);
  s->Play();
  EXPECT_NEAR(Mix(4)[0], 0.2f, 1e-6f);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Mix(4)[0], 0.1f, 1e-6f);
  AudioListener::SetVolume(0);
  EXPECT_EQ(Mix(4)[0], 0.0f);
  // Zero volume silences the output but does not stop the source.
  EXPECT_TRUE(s->isPlaying());

  AudioListener::SetVolume(1);
  const float before = s->time();
  AudioListener::SetPause(true);
  EXPECT_EQ(Mix(480)[0], 0.0f);
  // Unlike zero volume, a pause also freezes the position, even though 480 frames were mixed.
  EXPECT_FLOAT_EQ(s->time(), before);
}

TEST_F(AudioTest, PanAndMuteShapeTheChannels) {
  auto clip = Constant(0.4f, 1.0f);
  AudioSource* s = Source();
  s->SetClip(clip.get());
  s->SetPanStereo(0.5f);
  s->Play();
  std::vector<float> out = Mix(4);
  // Panning halfway right halves the left channel, 0.4 to 0.2, and leaves the right at full level.
  EXPECT_NEAR(out[0], 0.2f, 1e-6f);
  EXPECT_NEAR(out[1], 0.4f, 1e-6f);
  s->SetMute(true);
  const float before = s->time();
  out = Mix(480);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_GT(s->time(), before);  // a muted source keeps its place
}

TEST_F(AudioTest, LimiterKeepsLoudMixesBelowFullScale) {
  // Up to 0.8 in either direction the limiter must return its input exactly, which lets the other
  // tests compare plain sums.
  for (float x : {0.0f, 0.3f, -0.79f, 0.8f}) EXPECT_EQ(AudioSystem::SoftLimit(x), x);
  float last = 0;
  for (float x = 0.8f; x < 20.0f; x += 0.05f) {
    const float y = AudioSystem::SoftLimit(x);
    EXPECT_GE(y, last);
    EXPECT_LE(y, 1.0f);
    EXPECT_FLOAT_EQ(AudioSystem::SoftLimit(-x), -y);
    last = y;
  }
  auto clip = Constant(0.5f, 1.0f);
  AudioSource* s = Source();
  // Eight clips of 0.5 add up to 4.0, far over full scale before limiting.
  for (int i = 0; i < 8; ++i) s->PlayOneShot(clip.get());
  const float loud = Mix(4)[0];
  EXPECT_GT(loud, 0.9f);
  EXPECT_LE(loud, 1.0f);
}

TEST_F(AudioTest, DestroyedClipFallsSilent) {
  auto clip = Constant(0.3f, 1.0f);
  AudioSource* s = Source();
  s->SetClip(clip.get());
  s->Play();
  s->PlayOneShot(clip.get());
  // Destroys the clip while both the main voice and a one-shot are using it.
  clip.reset();
  EXPECT_EQ(Mix(16)[0], 0.0f);
  EXPECT_FALSE(s->isPlaying());
}

// The first source creates the system. The lease then keeps it alive after that source is
// destroyed, and it goes away when the lease ends.
TEST_F(AudioTest, SystemLivesWhileSourcesOrLeasesUseIt) {
  EXPECT_EQ(AudioSystem::Current(), nullptr);
  AudioSource* s = Source();
  EXPECT_NE(AudioSystem::Current(), nullptr);
  {
    AudioSystem::Lease lease;
    DestroyImmediate(&s->gameObject());
    EXPECT_EQ(AudioSystem::Current(), &*lease);
  }
  EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST_F(AudioTest, MusicPlayerCrossFades) {
  auto a = Constant(0.1f, 2.0f);
  auto b = Constant(0.1f, 2.0f);
  auto* music = GameObject::Create("music")->AddComponent<MusicPlayer>();
  // A fade of 0 puts the source at full music volume at once.
  music->Play(a.get(), 0);
  AudioSource* first = music->activeSource();
  EXPECT_FLOAT_EQ(first->volume(), music->volume());
  EXPECT_TRUE(first->loop());

  music->Play(b.get(), 1.0f);
  AudioSource* second = music->activeSource();
  // A cross-fade needs both clips sounding together, so the new one gets a source of its own.
  ASSERT_NE(first, second);
  rt.Run(0.5f);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  EXPECT_GT(first->volume(), 0.0f);
  EXPECT_LT(second->volume(), music->volume());
  // Now 1.1 seconds into a one-second fade: the old source has stopped and the new one has reached
  // full volume.
  rt.Run(0.6f);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FLOAT_EQ(second->volume(), music->volume());
  EXPECT_EQ(music->current(), b.get());

  music->Play(b.get());  // already on: no restart
  EXPECT_FALSE(music->isFading());
  rt.Run(3.0f);  // loops past its length
  EXPECT_TRUE(second->isPlaying());

  music->Stop(0.5f);
  rt.Run(0.6f);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->current(), nullptr);
}

}  // namespace
