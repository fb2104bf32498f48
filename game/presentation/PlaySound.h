#pragma once
// Asks for sounds by id through the one shared sound request. On an ISoundable object it
// registers as that object's player and, with onDefaultEvent, plays onDefaultEventID on
// the object's default action while it is enabled.
//
// Editor wiring: OnSoundPlayed, selectedSoundID, selectedSoundIDs, playOnEnable,
// playOnDisable, onDefaultEvent, onEnableID, onDisableID, onDefaultEventID.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ResponseList.h"

namespace DataSystem {
class GameEvent;
}
class ISoundable;

class PlaySound : public engine::Component {
 public:
  static constexpr const char* kRequestPath = "Fennotrack/OnPlaySoundRequest";

  engine::ResponseList<> OnSoundPlayed;
  DataSystem::GameEvent* OnSoundRequested = nullptr;
  int selectedSoundID = 0;
  std::vector<int> selectedSoundIDs;
  bool playOnEnable = false;
  bool playOnDisable = false;
  bool onDefaultEvent = false;
  int onEnableID = 0;
  int onDisableID = 0;
  int onDefaultEventID = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void PlaySoundHandler(int id2);
  void PlaySoundHandler();
  void PlayRandom();
  void PlayDefault();

 private:
  void Raise(int id) const;
  ISoundable* soundable = nullptr;
};
