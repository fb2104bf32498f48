#pragma once
// An object that makes sounds says which sound ids it uses by name ("OnSwoosh" → 0): its
// entries, in list order, and the PlaySound on the same object that plays them. Its
// default action (DefaultEventcall) is what a PlaySound with a default sound hooks into.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

class PlaySound;

struct SoundIndexerHolder {
  std::string Name;
  int index = 0;
};

class ISoundable {
 public:
  virtual ~ISoundable() = default;

  engine::Delegate<void()>& DefaultEventcall() { return defaultEventcall; }
  std::vector<SoundIndexerHolder>& MyIndexes() { return myIndexes; }
  PlaySound* MyPlaySound() const { return myPlaySound; }
  void SetMyPlaySound(PlaySound* p) { myPlaySound = p; }

  // Every id registered under `name` (exact), in list order.
  std::vector<int> GetIndexOfThisName(const std::string& name) const;
  // One of them, chosen uniformly with the seeded generator, played through the object's
  // PlaySound. Nothing (and a log line naming `owner`) when the name has no entry.
  void PlayNamed(const std::string& name, const std::string& owner) const;

  std::vector<SoundIndexerHolder> myIndexes;

 protected:
  engine::Delegate<void()> defaultEventcall;
  PlaySound* myPlaySound = nullptr;
};
