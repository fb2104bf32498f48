#pragma once
// The game's language files: one XML file per language in content/lang/, built into the
// binary. A file of the same name in the data folder's lang/ replaces the built-in one
// (translation fixes without a new build); a replacement that cannot be read or parsed
// is logged and the built-in file is used.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace content {

struct LanguageFileSource {
  std::string name;  // "English", "ChineseSimplified", ...
  std::string_view text;
};

const std::vector<LanguageFileSource>& BuiltInLanguageFiles();

// Registers every file as the text asset "Languages/<name>".
void RegisterLanguageFiles();
// The registered files, English first, for the localisation manager's languageFiles.
std::vector<engine::TextAsset*> LanguageFileAssets();

}  // namespace content
