/*
 * Writes JSON values as flushed lines, to a given stream or to a private duplicate of standard
 * output.
 */
#include "app/JsonLines.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace app {

JsonLines JsonLines::ClaimStdout() {
  // Text still buffered must leave before descriptor 1 is repointed, or it would come out on
  // standard error.
  std::fflush(stdout);
  const int fd = dup(STDOUT_FILENO);
  std::FILE* f = fd >= 0 ? fdopen(fd, "w") : nullptr;
  if (!f) return JsonLines(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  JsonLines lines(f);
  lines.owned_ = true;
  return lines;
}

JsonLines::~JsonLines() {
  if (owned_) std::fclose(out_);
}

void JsonLines::Write(const nlohmann::json& line) {
  // Log text may hold broken UTF-8; replace it rather than lose the line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fputs(text.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

nlohmann::json JsonLines::Number(double v) {
  if (!std::isfinite(v)) return nullptr;
  // Whole values below 1e15 become integers, so 3.0 prints as 3.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<int64_t>(v);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return std::strtod(buf, nullptr);
}

}  // namespace app
