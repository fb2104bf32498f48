/*
 * Parses language XML into a Language in one pass: size check, parse, root check, ID, then the
 * entries. Each failure fills the error text and returns nothing, so a caller never receives a
 * half-read language. The strings are copied into the result because the document dies with the
 * function.
 */
#include "game/presentation/Language.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

std::optional<Language> ParseLanguageFile(std::string_view text, std::string& error) {
  if (text.size() > kMaxLanguageFileBytes) {
    error = "larger than " + std::to_string(kMaxLanguageFileBytes) + " bytes";
    return std::nullopt;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  const pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "Language") != 0) {
    error = "the root element is not Language";
    return std::nullopt;
  }
  Language lang;
  const std::string_view id = root.attribute("ID").as_string();
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), lang.languageID);
  // The number must use up the whole attribute: "12" passes, while "12a", " 12", an overflowing
  // value and a missing attribute are refused.
  if (id.empty() || ec != std::errc() || end != id.data() + id.size()) {
    error = "the ID attribute is not a whole number";
    return std::nullopt;
  }
  lang.languageString = root.attribute("LANG").as_string();
  for (const pugi::xml_node entry : root.children()) {
    // Loose text between entries is a child node too, and would otherwise be refused for having no
    // key.
    if (entry.type() != pugi::node_element) continue;
    const pugi::xml_attribute key = entry.attribute("key");
    if (!key) {
      error = std::string("an entry <") + entry.name() + "> has no key";
      return std::nullopt;
    }
    lang.textKeyValueList.push_back({key.as_string(), entry.child_value()});
  }
  return lang;
}
