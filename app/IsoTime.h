#pragma once
// A local wall-clock time as the command line and scripts write it: 2026-12-23T10:00:00.
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct IsoTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const IsoTime&) const = default;
  std::string ToString() const;
};

// Accepts "YYYY-MM-DDTHH:MM:SS" (a space for the T, and a date alone, are accepted too);
// rejects impossible dates such as February 30.
std::optional<IsoTime> ParseIsoTime(std::string_view text);

}  // namespace app
