#pragma once
// Asks for one of its sounds through the shared sound request (a target's cut in the old
// sound mode, a button's click, a pickup).
//
// Editor wiring: selectedSoundID, GroupID, selectedSoundIDs.
#include <vector>

#include "engine/core/Component.h"

namespace DataSystem {
class GameEvent;
}

class PlaySoundClip : public engine::Component {
 public:
  int selectedSoundID = 0;
  // A grouping number for the owner's use.
  int GroupID = 0;
  std::vector<int> selectedSoundIDs;

  void Awake() override;
  // The first listed id, or selectedSoundID when the list is empty.
  void PlaySound();
  // Entry `id2` of the list (selectedSoundID when the list is empty or id2 is outside it).
  void PlaySound(int id2);

 private:
  DataSystem::GameEvent* OnSoundRequested = nullptr;
};
