// Scenario scripts and the runner's standard input are outside text. Every line parses to
// a command, to nothing (blank, comment) or to an error, never more than one; the clock
// texts it carries read back from their own writing.
#include <string>
#include <string_view>

#include "app/IsoTime.h"
#include "app/Script.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);

  int lineNo = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const app::ParseResult r = app::ParseCommand(text.substr(start, end - start), ++lineNo);
    FUZZ_CHECK(r.ok() || !r.command);
    if (r.command) {
      FUZZ_CHECK(r.command->line == lineNo);
      if (r.command->cmd == app::Cmd::ClockSet)
        FUZZ_CHECK(app::ParseIsoTime(r.command->time.ToString()) == r.command->time);
    }
    start = end + 1;
  }

  std::string error;
  if (const auto cond = app::ParseCondition(text, error)) (void)cond->Compare(0.5);
  if (const auto t = app::ParseIsoTime(text)) FUZZ_CHECK(app::ParseIsoTime(t->ToString()) == *t);
  return 0;
}
