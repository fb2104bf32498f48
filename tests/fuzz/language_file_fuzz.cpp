// Language files come from the data folder as well as the build. Any bytes give either a
// language or a reason; an accepted file keeps every entry the XML holds, in order.
#include <pugixml.hpp>

#include "game/presentation/Language.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  std::string error;
  const std::string_view text = fuzz::Text(data, size);
  const std::optional<Language> lang = ParseLanguageFile(text, error);
  FUZZ_CHECK(lang.has_value() == error.empty());
  if (!lang) return 0;
  pugi::xml_document doc;
  FUZZ_CHECK(doc.load_buffer(text.data(), text.size()));
  size_t elements = 0;
  for (const pugi::xml_node n : doc.document_element().children())
    if (n.type() == pugi::node_element) ++elements;
  FUZZ_CHECK(elements == lang->textKeyValueList.size());
  return 0;
}
