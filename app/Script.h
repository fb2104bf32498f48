#pragma once
// The headless runner's script language: one command per line. Parsing is pure so the
// runner's grammar is tested without a game; the runner executes what comes out.
// Blank lines and lines starting with '#' are skipped.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/IsoTime.h"

namespace app {

struct Condition {
  enum class Kind { State, Scene, Value, Active, Event, Log };
  Kind kind = Kind::State;
  std::string name;  // state, value, object, event name or log text
  std::string op;    // value: == != < <= > >=
  double number = 0;  // value: the right-hand side; scene: the index
  std::string text;   // as written, for the "until" line

  // Compares a value with this condition's operator and number.
  bool Compare(double lhs) const;
};

enum class Cmd {
  Frames, Wait, Tap, Click, Until, Set, Get,
  PrefsSet, PrefsGet, PrefsDelete, PrefsSave,
  SdkReady, SdkResult, SdkSwitch, SdkParam, SdkRemote,
  ClockSet, ClockAdvance,
  Pause, Resume, Quit, Back, Inspect, Dump,
  Type, Screenshot,
};

enum class PrefType { Int, Float, String };

struct Command {
  Cmd cmd = Cmd::Dump;
  int line = 0;
  std::string text;     // the line as written, trimmed
  long count = 0;       // frames
  double seconds = 0;   // wait, until limit, clock advance
  float x = 0.5f, y = 0.5f;  // tap
  std::string name;     // object, value, key, placement, switch, parameter or field
  std::string value;    // text of a value to set; typed text
  PrefType prefType = PrefType::Int;
  int intValue = 0;      // prefs set int, as parsed
  float floatValue = 0;  // prefs set float, as parsed (within a float's range)
  bool flag = false;    // sdk ready
  IsoTime time;         // clock set
  Condition cond;       // until
};

struct ParseResult {
  std::optional<Command> command;  // empty for a blank or comment line, or on error
  std::string error;               // set on error
  bool ok() const { return error.empty(); }
};

// The most virtual time one command may run: a day. Longer waits, limits and frame counts
// are refused, so a typo cannot run a script for ever.
inline constexpr double kMaxCommandSeconds = 24 * 60 * 60;

ParseResult ParseCommand(std::string_view line, int lineNumber);
// Parses the text of a condition ("state PLAY", "value MainScore >= 10").
std::optional<Condition> ParseCondition(std::string_view text, std::string& error);

}  // namespace app
