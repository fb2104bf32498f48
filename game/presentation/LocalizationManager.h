#pragma once
// The game's translations, loaded once when the manager is created and kept for the whole
// run (its object survives scene loads; a second manager removes itself). The language
// comes from the store when the player set one, else from the device's system language.
// A look-up answers from the first file of the current language; a key that language
// lacks (or a language whose file was damaged) answers from English, and a key no loaded
// file has answers "Undefined".
//
// Editor wiring: languageFiles.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/Language.h"

namespace engine {
class EngineText;
class Font;
class TextAsset;
}  // namespace engine

class LocalizationManager : public engine::Component {
 public:
  static constexpr int kEnglish = 0;
  static constexpr int kChineseSimplified = 13;

  int currentLanguageID = 0;
  std::vector<engine::TextAsset*> languageFiles;
  std::vector<Language> languages;

  static LocalizationManager* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  const std::string& GetText(const std::string& key) const;
  void SetNewLanguageID(int newLanguageID);
  void SetupLanguageAgain();
  void Localise(engine::EngineText* text) const;
  std::shared_ptr<engine::Font> FontSwapperDirect() const;

  // The id the table gives a system language name, and the line logged for it.
  struct SystemChoice {
    int id;
    const char* line;
  };
  static SystemChoice FromSystemLanguage(const std::string& systemLanguage);

 private:
  void LoadFiles();
  const std::string* Find(int languageID, const std::string& key) const;

  static inline LocalizationManager* instance_ = nullptr;
};
