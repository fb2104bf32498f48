/*
 * Checks text against the length and nesting limits ahead of parsing; the cheap length test comes
 * first, so NestingDepth never scans more than kMaxBytes for LimitProblem.
 */
#include "engine/core/JsonInput.h"

namespace engine::JsonInput {

int NestingDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char ch : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped)
        escaped = false;
      else if (ch == '\\')
        escaped = true;
      else if (ch == '"')
        inString = false;
      continue;
    }
    if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > deepest) deepest = depth;
      // Stopping here caps both the result and the scan.
      if (deepest >= stopAt) return deepest;
    } else if ((ch == ']' || ch == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::optional<std::string> LimitProblem(std::string_view text) {
  if (text.size() > kMaxBytes) return "is longer than " + std::to_string(kMaxBytes) + " bytes";
  if (NestingDepth(text) > kMaxDepth) return "is nested deeper than " + std::to_string(kMaxDepth) + " levels";
  return std::nullopt;
}

}  // namespace engine::JsonInput
