#pragma once
// Translating a screen's labels: put a LocalizationUIText with the key on the label (the
// key is one of content/lang/*.xml). The label's authored text stays until the text
// starts, and stays for good when no localisation manager exists.
#include <string>

class LocalizationUIText;
namespace engine {
class GameObject;
class PackageText;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

namespace content::ui {

LocalizationUIText* Localize(engine::PackageText* label, const std::string& key);
LocalizationUIText* Localize(engine::GameObject* labelObject, const std::string& key);
// The label child ("Text") of a button made by MakeButton.
LocalizationUIText* LocalizeButton(engine::GameObject* button, const std::string& key);
// key + " " + the value (+ offset), e.g. "LEVEL 3" from the level index 2 and offset 1.
LocalizationUIText* LocalizeWithNumber(engine::GameObject* labelObject, const std::string& key,
                                       DataSystem::IntValue* value, int offset);
// For texts a screen writes itself while it runs: the translation of `key`, or
// `authored` when no localisation manager exists.
std::string Text(const std::string& key, const std::string& authored);

}  // namespace content::ui
