/*
 * Turns the built-in language files into text assets, with a replacement read from disk when there
 * is a usable one. Registration only stores a loader per file; the disk is looked at when that
 * loader runs. RegisterLanguageFiles must therefore come before LanguageFileAssets, which fetches
 * by the same names and leaves out those that yield no asset.
 */
#include "content/lang/LanguageFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "engine/platform/DataFolder.h"
#include "game/presentation/Language.h"

namespace content {

namespace {

// A replacement from the data folder, when one is there, within the size limit and a
// language file the parser accepts.
bool ReadReplacement(const std::string& name, std::string& text) {
  const std::filesystem::path path =
      std::filesystem::path(engine::DataFolder::Path()) / "lang" / (name + ".xml");
  std::error_code ec;
  // Having no replacement is the normal case, so it returns without logging.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxLanguageFileBytes) {
    engine::Debug::LogError("Languages: " + path.string() +
                            " is too large or unreadable; using the built-in " + name);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!in.good() && !in.eof()) {
    engine::Debug::LogError("Languages: cannot read " + path.string() + "; using the built-in " + name);
    return false;
  }
  std::string error;
  if (!ParseLanguageFile(buffer.str(), error)) {
    engine::Debug::LogError("Languages: " + path.string() + " is damaged (" + error +
                            "); using the built-in " + name);
    return false;
  }
  // Written only after the parser has accepted the file, so on failure the caller's string is
  // untouched.
  text = buffer.str();
  engine::Debug::Log("Languages: " + name + " from " + path.string());
  return true;
}

std::vector<std::string> OrderedNames() {
  std::vector<std::string> names;
  for (const LanguageFileSource& f : BuiltInLanguageFiles()) names.push_back(f.name);
  std::sort(names.begin(), names.end());
  // English first: it answers what other files lack.
  auto en = std::find(names.begin(), names.end(), "English");
  // Moves English to the front and keeps the rest sorted: Chinese, English, French becomes
  // English, Chinese, French.
  if (en != names.end()) std::rotate(names.begin(), en, en + 1);
  return names;
}

}  // namespace

void RegisterLanguageFiles() {
  auto& db = engine::AssetDatabase::Instance();
  for (const LanguageFileSource& f : BuiltInLanguageFiles()) {
    // The lambda copies the name but keeps only a view of the built-in text, so that text must
    // outlive the loader.
    db.Register("Languages/" + f.name, [name = f.name, builtIn = f.text]() -> std::unique_ptr<engine::Asset> {
      std::string text;
      if (!ReadReplacement(name, text)) text = std::string(builtIn);
      return std::make_unique<engine::TextAsset>(std::move(text));
    });
  }
}

std::vector<engine::TextAsset*> LanguageFileAssets() {
  std::vector<engine::TextAsset*> out;
  auto& db = engine::AssetDatabase::Instance();
  for (const std::string& name : OrderedNames())
    if (auto* t = db.Get<engine::TextAsset>("Languages/" + name)) out.push_back(t);
  return out;
}

}  // namespace content
