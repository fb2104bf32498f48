#pragma once
// The game's sounds, synthesized at start-up rather than shipped as files: short, soft at
// the edges (no clicks) and peaking well below full scale so overlaps stay clean.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// Asset paths of the clips.
inline constexpr std::array<const char*, 13> kSoundPaths = {
    "Sounds/swoosh", "Sounds/chop", "Sounds/thud",      "Sounds/coin",  "Sounds/click",
    "Sounds/fail",   "Sounds/win",  "Sounds/music",     "Sounds/knock", "Sounds/death",
    "Sounds/key",    "Sounds/slab", "Sounds/wheeltick",
};

// Sound ids: positions in the clip table "GameSettings/SoundClipsHolder".
enum SoundId : int {
  kSoundFlip = 0,
  kSoundCut,
  kSoundStick,
  kSoundKnockBack,
  kSoundDeath,
  kSoundKey,
  kSoundCoin,
  kSoundSlab,
  kSoundWin,
  kSoundFail,
  kSoundButton,
  kSoundWheel,
};
// The clip of each sound id, in id order.
inline constexpr std::array<const char*, 12> kSoundTable = {
    "Sounds/swoosh", "Sounds/chop", "Sounds/thud", "Sounds/knock", "Sounds/death", "Sounds/key",
    "Sounds/coin",   "Sounds/slab", "Sounds/win",  "Sounds/fail",  "Sounds/click", "Sounds/wheeltick",
};

class SynthSounds {
 public:
  static constexpr int kRate = 48000;
  // Peak level of the effects; the music sits lower under them.
  static constexpr float kEffectPeak = 0.7f;
  static constexpr float kMusicPeak = 0.45f;

  // The knife's flip: band-passed air sweeping up and back down.
  static std::unique_ptr<engine::AudioClip> Swoosh();
  // A blade through a target: a bright crack over a short wooden knock.
  static std::unique_ptr<engine::AudioClip> Chop();
  // The blade sticking: a low knock that drops in pitch.
  static std::unique_ptr<engine::AudioClip> Thud();
  // Two quick bright notes rising a fourth.
  static std::unique_ptr<engine::AudioClip> Coin();
  // A UI tick.
  static std::unique_ptr<engine::AudioClip> Click();
  // Three falling notes.
  static std::unique_ptr<engine::AudioClip> Fail();
  // A rising major arpeggio that rings out.
  static std::unique_ptr<engine::AudioClip> Win();
  // The handle bouncing off: a dull, hollow knock with a short rattle.
  static std::unique_ptr<engine::AudioClip> Knock();
  // Falling into the deadly ground: a low sweep down under a burst of noise.
  static std::unique_ptr<engine::AudioClip> Death();
  // A key picked up: a bright three-note jingle.
  static std::unique_ptr<engine::AudioClip> Key();
  // Landing on a prize slab: a short metallic ring.
  static std::unique_ptr<engine::AudioClip> Slab();
  // One tick of the prize wheel's pointer.
  static std::unique_ptr<engine::AudioClip> WheelTick();
  // An eight-second loop (four bars at 120 BPM) that wraps seamlessly.
  static std::unique_ptr<engine::AudioClip> Music();
};

// Registers every clip with the AssetDatabase under kSoundPaths, and the clip table, and
// starts synthesizing them all on a worker thread; loading a clip takes its samples
// (waiting for the worker if it is not done yet).
void RegisterSounds();

}  // namespace content
