/*
 * Chooses a language id, parses the language files into memory and answers key look-ups from them.
 * Awake settles the single instance first, then the id, then loads the files, since the closing
 * check needs both. GetText goes through Find, first with the current id and then with English.
 * SetNewLanguageID changes the id for later look-ups and stores it for the next run, but does not
 * redraw any label.
 */
#include "game/presentation/LocalizationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/TextAsset.h"
#include "engine/platform/Device.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace {
// Kept at namespace scope because GetText returns a reference to it, which must outlive the call.
const std::string kUndefined = "Undefined";

struct SystemRow {
  const char* system;
  int id;
  const char* line;
};
// Each id here must equal the ID attribute of the matching language file, as look-ups compare the
// two.
constexpr SystemRow kSystemLanguages[] = {
    {"English", 0, "This system is in English. "},
    {"French", 1, "This system is in French. "},
    {"Italian", 2, "This system is in Italian. "},
    {"Dutch", 3, "This system is in duch. "},
    {"Russian", 4, "This system is in Russian. "},
    {"Portuguese", 5, "This system is in Portuguese. "},
    {"Spanish", 6, "This system is in Spanish. "},
    {"Turkish", 7, "This system is in Turkish. "},
    {"German", 8, "This system is in German. "},
    {"Swedish", 9, "This system is in Swedish. "},
    {"Japanese", 10, "This system is in Japanese. "},
    {"Korean", 11, "This system is in Korean. "},
    {"SerboCroatian", 12, "This system is in SerboCroatian. "},
    {"ChineseSimplified", 13, "This system is in ChineseSimplified. "},
};
}  // namespace

// The name must match a row exactly: "French" gives 1, while a name outside the table gives
// English, with a log line marked as the default.
LocalizationManager::SystemChoice LocalizationManager::FromSystemLanguage(const std::string& systemLanguage) {
  for (const SystemRow& row : kSystemLanguages)
    if (systemLanguage == row.system) return {row.id, row.line};
  return {kEnglish, "This system is in English. Default "};
}

void LocalizationManager::Awake() {
  if (instance_ && instance_ != this) {
    // A duplicate leaves before it loads files or touches the shared pointer.
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(&transform().root()->gameObject());
  // The flag is 1 only after SetNewLanguageID has run; until then the device language is asked
  // again at each start.
  if (engine::PlayerPrefs::GetInt("userSetsLanguage", 0) == 1) {
    currentLanguageID = engine::PlayerPrefs::GetInt("currentLanguageID", 0);
  } else {
    const SystemChoice choice = FromSystemLanguage(engine::Device::systemLanguage());
    currentLanguageID = choice.id;
    engine::Debug::Log(choice.line);
  }
  LoadFiles();
  bool present = false;
  for (const Language& l : languages) present = present || l.languageID == currentLanguageID;
  // This only reports. The id stays as chosen, and the switch to English happens key by key in
  // GetText.
  if (!present)
    engine::Debug::LogError("LocalizationManager: no texts for language " +
                            std::to_string(currentLanguageID) + "; showing English");
}

void LocalizationManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the manager that stays.
  if (instance_ == this) instance_ = nullptr;
}

// An empty entry or a damaged file costs only itself. List order matters, because Find takes the
// first match.
void LocalizationManager::LoadFiles() {
  for (const engine::TextAsset* file : languageFiles) {
    if (!file) {
      engine::Debug::LogError("LocalizationManager (" + gameObject().name() +
                              "): a languageFiles entry is empty");
      continue;
    }
    std::string error;
    if (std::optional<Language> lang = ParseLanguageFile(file->text(), error))
      languages.push_back(std::move(*lang));
    else
      engine::Debug::LogError("LocalizationManager: the language file " + file->name() + " is damaged (" +
                              error + "); its texts are not used");
  }
}

void LocalizationManager::SetupLanguageAgain() { LoadFiles(); }

// The result points into the loaded entries, so it is valid only while the languages list is
// unchanged.
const std::string* LocalizationManager::Find(int languageID, const std::string& key) const {
  for (const Language& l : languages) {
    if (l.languageID != languageID) continue;
    for (const DataSystem::TextKeyValue& kv : l.textKeyValueList)
      if (kv.key == key) return &kv.value;
  }
  return nullptr;
}

const std::string& LocalizationManager::GetText(const std::string& key) const {
  if (const std::string* v = Find(currentLanguageID, key)) return *v;
  if (currentLanguageID != kEnglish)
    if (const std::string* v = Find(kEnglish, key)) return *v;
  return kUndefined;
}

void LocalizationManager::SetNewLanguageID(int newLanguageID) {
  currentLanguageID = newLanguageID;
  engine::PlayerPrefs::SetInt("currentLanguageID", newLanguageID);
  // Without this flag the next start would ignore the stored id and follow the device again.
  engine::PlayerPrefs::SetInt("userSetsLanguage", 1);
  engine::Debug::Log("never ending log");
}

std::shared_ptr<engine::Font> LocalizationManager::FontSwapperDirect() const {
  return engine::Font::Load("GameSettings/REPLACEMENTFONT");
}

// Changes only the font, never the text, and only for the ids listed; other languages keep the
// font they have.
void LocalizationManager::Localise(engine::EngineText* text) const {
  if (!text) return;
  switch (currentLanguageID) {
    case 4:
    case 5:
    case 7:
    case 9:
    case 10:
    case 11:
      text->SetFont(FontSwapperDirect());
      break;
    default:
      break;
  }
}
