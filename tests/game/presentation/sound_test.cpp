/*
 * Checks how sound requests are made and how the mixer turns them into playback. The first tests
 * drive the mixer directly and read the journal of started sounds or the one-shot counts of its
 * sources. The last one leaves the mixer out and looks at the ids that the request components
 * send, which collect in `requested`. The fixture owns the clips and the shared on/off value, and
 * the mixer follows changes of that value.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/data/BoolValue.h"
#include "game/presentation/AudioMixer.h"
#include "game/presentation/ISoundable.h"
#include "game/presentation/PlaySoundClip.h"
#include "game/presentation/SoundClipsHolder.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace {

class Sound : public PresentationFixture {
 protected:
  Sound() {
    engine::AudioJournal::Clear();
    soundOn = owned_.Make<DataSystem::BoolValue>("SoundOn");
    soundOn->SetMyValue(true);
    clips = owned_.Make<SoundClipsHolder>("SoundClipsHolder");
    for (const char* n : {"swoosh", "chop", "thud"}) clips->allClips.push_back(Clip(n));
  }
  // Returns the same clip for the same name and makes it on first use. The vector holds unique
  // pointers, so the raw pointers handed out stay valid when it grows. 4800 samples at 48000 per
  // second make 0.1 s of sound.
  engine::AudioClip* Clip(const std::string& name) {
    for (auto& c : ownedClips)
      if (c->name() == name) return c.get();
    ownedClips.push_back(std::make_unique<engine::AudioClip>(name, 1, 48000, std::vector<float>(4800, 0.1f)));
    ownedClips.back()->SetName(name);
    return ownedClips.back().get();
  }
  AudioMixer* Mixer(int sources, engine::AudioClip* held = nullptr) {
    // The scope keeps the components from waking until the function returns, so the mixer finds
    // its sources, clips and on/off value already set.
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("AudioMixer");
    auto* m = go->AddComponent<AudioMixer>();
    for (int i = 0; i < sources; ++i) {
      auto* s = go->AddComponent<engine::AudioSource>();
      // With play-on-awake off, a source that plays was started by the mixer.
      s->SetPlayOnAwake(false);
      s->SetClip(held);
      m->sources.push_back(s);
    }
    m->soundON = soundOn;
    m->audioClips = clips;
    m->volume = 0.7f;
    m->maxCutsToMaxPitch = 10;
    return m;
  }
  void Tap() { engine::Input::Instance().onFingerDown.Invoke(engine::Finger{}); }

  std::vector<std::unique_ptr<engine::AudioClip>> ownedClips;
  DataSystem::BoolValue* soundOn = nullptr;
  SoundClipsHolder* clips = nullptr;
};

TEST_F(Sound, MuteAndUnmute) {
  soundOn->SetMyValue(false);
  AudioMixer* m = Mixer(2, Clip("music"));
  rt.Frame(1 / 60.f);
  for (engine::AudioSource* s : m->sources) {
    EXPECT_FALSE(s->enabled());
    EXPECT_FALSE(s->isPlaying());
  }
  m->PlaySound(1);
  EXPECT_TRUE(engine::AudioJournal::Recorded().empty()) << "requests are ignored with sound off";

  // No frame runs between this change and the checks, so the mixer has to react to the value's
  // change at once and not by polling.
  soundOn->SetMyValue(true);
  for (engine::AudioSource* s : m->sources) {
    EXPECT_TRUE(s->enabled());
    EXPECT_TRUE(s->isPlaying()) << "every source starts what it holds";
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
  }
  soundOn->SetMyValue(false);
  for (engine::AudioSource* s : m->sources) EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sound, PitchClimbsOverAQuickSeries) {
  AudioMixer* m = Mixer(4);
  rt.Frame(1 / 60.f);
  struct Step {
    const char* name;
    float waitBefore;
    bool tapBefore;
    float base;
  };
  // The base rises by 0.1 per sound: 1.0, 1.1, 1.2. Gaps of 0.3 s keep the series going; a tap or
  // 0.7 s of quiet sets it back to 1.0.
  const Step steps[] = {
      {"first of a series", 0, false, 1.0f},      {"0.3 s later", 0.3f, false, 1.1f},
      {"0.3 s later again", 0.3f, false, 1.2f},   {"a tap restarts the climb", 0.1f, true, 1.0f},
      {"and it climbs again", 0.3f, false, 1.1f}, {"0.7 s of quiet ends the series", 0.7f, false, 1.0f},
  };
  for (const Step& s : steps) {
    if (s.waitBefore > 0) rt.Run(s.waitBefore);
    if (s.tapBefore) Tap();
    engine::AudioJournal::Clear();
    m->PlaySound(1);
    ASSERT_EQ(engine::AudioJournal::Recorded().size(), 1u) << s.name;
    const engine::AudioStart& a = engine::AudioJournal::Recorded()[0];
    EXPECT_EQ(a.clip, "chop") << s.name;
    // The pitch actually played varies by up to 0.2 around the base, so only a range can be
    // checked. A base of 1.1 allows 0.9 to 1.3, with a small margin for float rounding.
    EXPECT_GE(a.pitch, s.base - 0.2f - 1e-5f) << s.name;
    EXPECT_LE(a.pitch, s.base + 0.2f + 1e-5f) << s.name;
  }
  // Ten of ten cuts give the full 2.0, and 25 are treated like 10.
  EXPECT_FLOAT_EQ(AudioMixer::BasePitch(10, 10), 2.0f);
  EXPECT_FLOAT_EQ(AudioMixer::BasePitch(25, 10), 2.0f) << "capped at maxCutsToMaxPitch";
}

TEST_F(Sound, SourcesInTurnKeepTheLastOneFree) {
  struct Case {
    int sources;
    std::vector<int> order;
  };
  // With 4 sources the turn goes 0, 1, 2 and back to 0, and source 3 is left out. With 2 only
  // source 0 is used. A single source cannot be spared and plays everything.
  const Case cases[] = {{4, {0, 1, 2, 0, 1, 2}}, {2, {0, 0, 0}}, {1, {0, 0}}};
  for (const Case& c : cases) {
    AudioMixer* m = Mixer(c.sources);
    rt.Frame(1 / 60.f);
    for (size_t i = 0; i < c.order.size(); ++i) {
      std::vector<int> before;
      // Counts are compared before and after each sound, so the check also proves that no other
      // source played.
      for (engine::AudioSource* s : m->sources) before.push_back(s->oneShotCount());
      m->PlaySound(0);
      for (int k = 0; k < c.sources; ++k)
        EXPECT_EQ(m->sources[static_cast<size_t>(k)]->oneShotCount() - before[static_cast<size_t>(k)],
                  k == c.order[i] ? 1 : 0)
            << c.sources << " sources, sound " << i << ", source " << k;
    }
    engine::DestroyImmediate(&m->gameObject());
  }
}

TEST_F(Sound, UnknownSoundIdPlaysNothing) {
  AudioMixer* m = Mixer(2);
  rt.Frame(1 / 60.f);
  // Three clips make 0 to 2 the valid ids; 3 is the first one past the end and -1 lies below the
  // start.
  m->PlaySound(3);
  m->PlaySound(-1);
  EXPECT_TRUE(engine::AudioJournal::Recorded().empty());
  EXPECT_EQ(m->counter(), 0) << "a failed request is not part of a series";
}

// An object that makes sounds, with named entries.
class Noisy : public engine::Component, public ISoundable {
 public:
  void Act() { defaultEventcall.Invoke(); }
};

TEST_F(Sound, PlaySoundRequests) {
  engine::GameObject* go = nullptr;
  Noisy* noisy = nullptr;
  PlaySound* ps = nullptr;
  {
    engine::Runtime::BuildScope scope;  // fields are set before the components wake
    go = engine::GameObject::Create("Noisy");
    noisy = go->AddComponent<Noisy>();
    // OnSwoosh appears twice on purpose: a lookup by name returns all matching ids in list order,
    // here 4 and 5.
    noisy->myIndexes = {{"OnSwoosh", 4}, {"OnDie", 6}, {"OnSwoosh", 5}};
    ps = go->AddComponent<PlaySound>();
    ps->selectedSoundID = 9;
    ps->onDefaultEvent = true;
    ps->onDefaultEventID = 2;
  }
  int played = 0;
  ps->OnSoundPlayed.AddListener([&played] { ++played; });
  rt.Frame(1 / 60.f);
  EXPECT_EQ(noisy->MyPlaySound(), ps) << "the player registers with its object";
  EXPECT_EQ(noisy->GetIndexOfThisName("OnSwoosh"), (std::vector<int>{4, 5}));
  EXPECT_TRUE(noisy->GetIndexOfThisName("onswoosh").empty());

  // While the id list is empty the single selectedSoundID, 9, is used. Once the list is filled its
  // first entry, 3, takes over.
  ps->PlaySoundHandler();
  ps->selectedSoundIDs = {3, 8};
  ps->PlaySoundHandler();
  EXPECT_EQ(played, 2);
  ps->PlayRandom();
  EXPECT_EQ(played, 2) << "a random pick does not count as played";
  noisy->Act();
  noisy->PlayNamed("OnDie", "Noisy");
  noisy->PlayNamed("OnMissing", "Noisy");
  // Six calls leave five requests, because the unknown name OnMissing adds none: 9, 3, a random 3
  // or 8, then 2 and 6.
  ASSERT_EQ(requested.size(), 5u);
  EXPECT_EQ(requested[0], 9);
  EXPECT_EQ(requested[1], 3);
  EXPECT_TRUE(requested[2] == 3 || requested[2] == 8);
  EXPECT_EQ(requested[3], 2) << "the object's default action plays the default sound";
  EXPECT_EQ(requested[4], 6);

  // Switching the object off and on must leave exactly one listener on the default action. With
  // none the list would be empty, with two it would read 2, 2.
  go->SetActive(false);
  go->SetActive(true);
  requested.clear();
  noisy->Act();
  EXPECT_EQ(requested, std::vector<int>{2}) << "enabled again, the default sound plays once";

  auto* clip = go->AddComponent<PlaySoundClip>();
  clip->selectedSoundID = 1;
  requested.clear();
  // Unlike PlaySoundHandler above, this component requests the whole list, 7 and 8, when there is
  // one. The argument in the later calls is a sound id and not a position: 1 requests sound 1,
  // while 5, which is not among the component's ids, requests nothing.
  clip->PlaySound();
  clip->selectedSoundIDs = {7, 8};
  clip->PlaySound();
  clip->PlaySound(1);
  clip->PlaySound(5);
  EXPECT_EQ(requested, (std::vector<int>{1, 7, 8, 1}));
}

}  // namespace
