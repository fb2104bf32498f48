/*
 * Applies the stored language id, then stores the following one for the next press, and finally
 * restarts through the callback or a scene load.
 */
#include "game/presentation/LanguageChanger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"
#include "game/presentation/LocalizationManager.h"

void LanguageChanger::Start() {
  if (!languageID)
    engine::Debug::LogError("LanguageChanger (" + gameObject().name() + "): languageID is not set");
}

void LanguageChanger::ChangeLanguage() {
  if (!languageID) return;
  const int id = languageID->MyValue();
  if (LocalizationManager* lm = LocalizationManager::Instance()) lm->SetNewLanguageID(id);
  if (languageNumber) languageNumber->SetText("Lan " + std::to_string(id));
  // Advances only after the current id was applied and shown: 5 stores 6, and 12 wraps to 0.
  languageID->SetMyValue(id + 1 > 12 ? 0 : id + 1);
  if (restart)
    restart();
  else
    engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex());
}
