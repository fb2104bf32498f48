// Date texts come back from the save (sign-in, offline reward, daily tasks) and from the
// runner's clock: TryParse must refuse what it cannot read, and what it reads must survive
// the round trip through the texts the game writes. The same bytes also serve as a custom
// format for a date and a time span.
#include "engine/core/DateTime.h"
#include "tests/fuzz/FuzzTarget.h"

using engine::DateTime;
using engine::TimeSpan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);

  DateTime byRef;
  const bool read = DateTime::TryParse(text, byRef);
  const std::optional<DateTime> parsed = DateTime::TryParse(text);
  FUZZ_CHECK(read == parsed.has_value());
  if (parsed) {
    FUZZ_CHECK(*parsed == byRef);
    FUZZ_CHECK(parsed->Ticks() >= 0 && parsed->Ticks() <= DateTime::kMaxTicks);
    const auto roundTrip = DateTime::TryParse(parsed->ToString("o"));
    FUZZ_CHECK(roundTrip && *roundTrip == *parsed);
    const auto general = DateTime::TryParse(parsed->ToString());
    FUZZ_CHECK(general && general->Ticks() == parsed->Ticks() - parsed->Ticks() % TimeSpan::TicksPerSecond);
    FUZZ_CHECK(DateTime::Parse(text) == *parsed);
  }

  static const DateTime kSamples[] = {DateTime(), DateTime(2026, 12, 23, 10, 5, 9, 123),
                                      DateTime::MaxValue()};
  for (const DateTime& d : kSamples) (void)d.ToString(text);
  static const TimeSpan kSpans[] = {TimeSpan(), TimeSpan(1, 2, 3, 4, 5), TimeSpan::MinValue(),
                                    TimeSpan::MaxValue()};
  for (const TimeSpan& s : kSpans) (void)s.ToString(text);
  return 0;
}
