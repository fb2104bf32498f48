#pragma once
// The debug button that cycles the language: sets the next id (0 to 12, then 0 again),
// shows it and restarts so every text starts again in the new language.
//
// Editor wiring: languageID, languageNumber, restart (the debug options' restart; when
// empty the active scene is loaded again).
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class EngineText;
}
namespace DataSystem {
class IntValue;
}

class LanguageChanger : public engine::Component {
 public:
  DataSystem::IntValue* languageID = nullptr;
  engine::EngineText* languageNumber = nullptr;
  std::function<void()> restart;

  void Start() override;
  void ChangeLanguage();
};
