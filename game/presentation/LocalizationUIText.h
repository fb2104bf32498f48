#pragma once
// A label's translation: when it starts it looks `key` up and writes the text, optionally
// followed by " " and a number; a label without a key keeps its text. Scripts the label's font cannot show
// get an engine text child in the replacement font (the label is switched off); some languages only swap the
// font of an engine text. Without a localisation manager the authored text stays.
// Localise may be called again (a page name changed): a converted label rewrites its copy.
//
// Editor wiring: key, customValue, includeCustomValue, customValueOffset, offset,
// checkPointCase.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class EngineText;
}
namespace DataSystem {
class IntValue;
}

class LocalizationUIText : public engine::Component {
 public:
  std::string key;
  DataSystem::IntValue* customValue = nullptr;
  bool includeCustomValue = false;
  bool customValueOffset = false;
  int offset = 0;
  bool checkPointCase = false;
  bool getFreeKnifeCase = false;

  void Start() override { Localise(); }

  void Localise();
  void LanguageToTextHandler();
  void FontSwapperDirect();
  void SetNewText();
  void UpdateTextBasedOnMessage(const std::string& theKeyString);

  // Languages whose letters the display font lacks (converted), and those that only swap
  // an engine text's font.
  static bool Converts(int languageID);
  static bool SwapsOnly(int languageID);

 private:
  std::string WithNumber(std::string text) const;
  engine::EngineText* OwnEngineText() const;

  engine::Ref<engine::EngineText> converted_;
};
