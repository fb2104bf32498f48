#pragma once
// One parsed language file: its id and label, and its entries in file order (a key that
// appears twice answers with its first value).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PlainRecords.h"

struct Language {
  std::string languageString;
  int languageID = 0;
  std::vector<DataSystem::TextKeyValue> textKeyValueList;
};

// Reads a language file: root "Language" with "ID" (decimal) and "LANG"; every child
// element is one entry, its "key" attribute the key and its text the value. A file that
// does not parse, is larger than kMaxLanguageFileBytes, has another root, a bad ID or an
// entry without a key is rejected whole, with the reason in `error`.
inline constexpr size_t kMaxLanguageFileBytes = 1 << 20;
std::optional<Language> ParseLanguageFile(std::string_view text, std::string& error);
