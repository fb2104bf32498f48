#pragma once
// The game's sounds, synthesized at start-up rather than shipped as files: short, soft at
// the edges (no clicks) and peaking well below full scale so overlaps stay clean.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// Asset paths of the clips, in the order a clip table lists them.
inline constexpr std::array<const char*, 8> kSoundPaths = {
    "Sounds/swoosh", "Sounds/chop", "Sounds/thud", "Sounds/coin",
    "Sounds/click",  "Sounds/fail", "Sounds/win",  "Sounds/music",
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
  // An eight-second loop (four bars at 120 BPM) that wraps seamlessly.
  static std::unique_ptr<engine::AudioClip> Music();
};

// Registers every clip with the AssetDatabase under kSoundPaths and synthesizes the
// effects at once; the music is synthesized the first time it is loaded.
void RegisterSounds();

}  // namespace content
