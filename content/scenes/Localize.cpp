/*
 * Puts translation keys on labels: the helpers for texts, buttons and numbers all end in the
 * GameObject overload, which logs a missing label and returns null. Text alone touches no label
 * and only looks a string up.
 */
#include "content/scenes/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/LocalizationUIText.h"

namespace content::ui {

LocalizationUIText* Localize(engine::GameObject* labelObject, const std::string& key) {
  if (!labelObject) {
    engine::Debug::LogError("Localize: no label for the key " + key);
    return nullptr;
  }
  auto* text = labelObject->GetComponent<LocalizationUIText>();
  // A label that already has the component keeps it, so a second call changes the key and adds
  // nothing.
  if (!text) text = labelObject->AddComponent<LocalizationUIText>();
  text->key = key;
  return text;
}

LocalizationUIText* Localize(engine::PackageText* label, const std::string& key) {
  return Localize(label ? &label->gameObject() : nullptr, key);
}

LocalizationUIText* LocalizeButton(engine::GameObject* button, const std::string& key) {
  engine::GameObject* label = nullptr;
  // The loop does not stop at a match: the last child named "Text" wins.
  if (button)
    for (engine::Transform* c : button->transform().children())
      if (c->gameObject().name() == "Text") label = &c->gameObject();
  return Localize(label, key);
}

LocalizationUIText* LocalizeWithNumber(engine::GameObject* labelObject, const std::string& key,
                                       DataSystem::IntValue* value, int offset) {
  LocalizationUIText* text = Localize(labelObject, key);
  if (!text) return nullptr;
  text->includeCustomValue = true;
  text->customValue = value;
  // A flag, not the amount: offset 0 clears it, 1 or -1 sets it.
  text->customValueOffset = offset != 0;
  text->offset = offset;
  return text;
}

std::string Text(const std::string& key, const std::string& authored) {
  const LocalizationManager* lm = LocalizationManager::Instance();
  return lm ? lm->GetText(key) : authored;
}

}  // namespace content::ui
