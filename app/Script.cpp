/*
 * Turns one line of a script into a Command or an error text, without touching the game or keeping
 * state between calls. ParseCommand takes the first word as the verb, and that verb's branch
 * either fills the command or fails with a message; the until branch passes its middle part to
 * ParseCondition. The words are views into text owned elsewhere, so what a result keeps is copied
 * into strings. Compare later applies a parsed operator and number to a value.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace app {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps everything after it, trimmed.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  size_t n = 0;
  while (n < rest.size() && !IsSpace(rest[n])) ++n;
  const std::string_view word = rest.substr(0, n);
  // Trimmed again so that callers can test `rest` for empty to learn whether anything follows the
  // word.
  rest = Trim(rest.substr(n));
  return word;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  // NextWord trims first, so an empty word can only mean the text is used up. `s` is a copy: the
  // caller's view stays whole.
  for (std::string_view w = NextWord(s); !w.empty(); w = NextWord(s)) out.push_back(w);
  return out;
}

// The whole word must be a number: "7x" stops at the x and fails, as do an empty word, a leading
// plus sign and a value too large for a long.
bool ToLong(std::string_view s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
// from_chars also reads "inf" and "nan", so the finite check is what keeps them out of conditions
// and times. `out` may have been written even when this returns false.
bool ToDouble(std::string_view s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
bool ToSeconds(std::string_view s, double& out) { return ToDouble(s, out) && out >= 0; }

}  // namespace

// Equality is exact, with no tolerance. An operator outside the six gives false, and so does the
// empty one that every kind but value leaves in place.
bool Condition::Compare(double lhs) const {
  if (op == "==") return lhs == number;
  if (op == "!=") return lhs != number;
  if (op == "<") return lhs < number;
  if (op == "<=") return lhs <= number;
  if (op == ">") return lhs > number;
  if (op == ">=") return lhs >= number;
  return false;
}

// `error` is written only on failure, so a caller should go by the returned optional.
std::optional<Condition> ParseCondition(std::string_view text, std::string& error) {
  Condition c;
  c.text = std::string(Trim(text));
  // These views point into c.text, which therefore must not change until the words have been
  // copied out.
  std::string_view rest = c.text;
  const std::string_view kind = NextWord(rest);
  if (kind == "state" || kind == "active" || kind == "event") {
    const auto words = Words(rest);
    if (words.size() != 1) {
      error = std::string(kind) + " takes one name";
      return std::nullopt;
    }
    c.kind = kind == "state"    ? Condition::Kind::State
             : kind == "active" ? Condition::Kind::Active
                                : Condition::Kind::Event;
    c.name = std::string(words[0]);
    return c;
  }
  if (kind == "scene") {
    long n = 0;
    const auto words = Words(rest);
    // The count is tested first, so words[0] is read only when it exists.
    if (words.size() != 1 || !ToLong(words[0], n) || n < 0) {
      error = "scene takes a scene number";
      return std::nullopt;
    }
    c.kind = Condition::Kind::Scene;
    c.number = static_cast<double>(n);
    return c;
  }
  if (kind == "value") {
    const auto words = Words(rest);
    static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    bool opOk = false;
    // `opOk` can only become true with exactly three words, which makes words[2] below valid.
    // "value MainScore >= 10" passes; "value MainScore>=10" is a single word and fails.
    if (words.size() == 3)
      for (const char* op : kOps) opOk = opOk || words[1] == op;
    if (!opOk || !ToDouble(words[2], c.number)) {
      error = "value takes NAME OP N with OP one of == != < <= > >=";
      return std::nullopt;
    }
    c.kind = Condition::Kind::Value;
    c.name = std::string(words[0]);
    c.op = std::string(words[1]);
    return c;
  }
  if (kind == "log") {
    // The text is kept whole rather than split, so spaces inside it count.
    if (rest.empty()) {
      error = "log takes a text";
      return std::nullopt;
    }
    c.kind = Condition::Kind::Log;
    c.name = std::string(rest);
    return c;
  }
  error = kind.empty() ? "missing condition" : "unknown condition " + std::string(kind);
  return std::nullopt;
}

// There are three outcomes: a command, an error, or neither for a skipped line. ok() is true for a
// skipped line too, so test `command` before using it. A '#' further along the line is ordinary
// text.
ParseResult ParseCommand(std::string_view lineText, int lineNumber) {
  ParseResult r;
  std::string_view rest = Trim(lineText);
  if (rest.empty() || rest.front() == '#') return r;
  Command c;
  c.line = lineNumber;
  c.text = std::string(rest);
  // Whatever a branch has already put in `c` is dropped here, so branches may fill fields before
  // they have finished checking.
  auto fail = [&](std::string e) {
    r.error = std::move(e);
    return r;
  };
  // Moves `c` away, so it has to be the last step of a branch.
  auto done = [&]() {
    r.command = std::move(c);
    return r;
  };
  const std::string_view verb = NextWord(rest);
  // Words works on its own copy, so `rest` still holds the full argument text for the commands
  // that take a name with spaces.
  const auto args = Words(rest);
  auto noArgs = [&](Cmd cmd) {
    if (!args.empty()) return fail(std::string(verb) + " takes no arguments");
    c.cmd = cmd;
    return done();
  };
  // Commands whose last argument is a name or text that may hold spaces keep the rest.
  auto oneName = [&](Cmd cmd) {
    if (rest.empty()) return fail(std::string(verb) + " needs a name");
    c.cmd = cmd;
    c.name = std::string(rest);
    return done();
  };

  if (verb == "frames") {
    if (args.size() != 1 || !ToLong(args[0], c.count) || c.count < 0)
      return fail("frames takes a number of frames");
    c.cmd = Cmd::Frames;
    return done();
  }
  if (verb == "wait") {
    if (args.size() != 1 || !ToSeconds(args[0], c.seconds)) return fail("wait takes seconds");
    // Exactly 86400 passes; only more is refused.
    if (c.seconds > kMaxCommandSeconds) return fail("wait takes at most a day (86400 seconds)");
    c.cmd = Cmd::Wait;
    return done();
  }
  if (verb == "tap") {
    c.cmd = Cmd::Tap;
    // A bare tap keeps the command's default point, 0.5 0.5.
    if (args.empty()) return done();
    double x = 0, y = 0;
    // The range is checked on the doubles before they are narrowed, and both ends are allowed.
    if (args.size() != 2 || !ToDouble(args[0], x) || !ToDouble(args[1], y) || x < 0 || x > 1 || y < 0 ||
        y > 1)
      return fail("tap takes X Y between 0 and 1");
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return done();
  }
  if (verb == "click") return oneName(Cmd::Click);
  if (verb == "inspect") return oneName(Cmd::Inspect);
  if (verb == "get") return oneName(Cmd::Get);
  if (verb == "until") {
    // The limit is the last word; the condition is everything before it.
    const size_t cut = rest.find_last_of(" \t");
    if (cut == std::string_view::npos) return fail("until takes a condition and a limit in seconds");
    if (!ToSeconds(rest.substr(cut + 1), c.seconds)) return fail("until needs a limit in seconds last");
    if (c.seconds > kMaxCommandSeconds) return fail("until takes a limit of at most a day (86400 seconds)");
    std::string error;
    auto cond = ParseCondition(rest.substr(0, cut), error);
    // The condition's own message is passed on: "until state 5" reports that state takes one name,
    // because the 5 went to the limit.
    if (!cond) return fail(error);
    c.cmd = Cmd::Until;
    c.cond = std::move(*cond);
    return done();
  }
  if (verb == "set") {
    // A second view is consumed here; what remains after the name is the value, inner spaces
    // included.
    std::string_view value = rest;
    const std::string_view name = NextWord(value);
    if (name.empty() || value.empty()) return fail("set takes a value name and a value");
    c.cmd = Cmd::Set;
    c.name = std::string(name);
    c.value = std::string(value);
    return done();
  }
  if (verb == "prefs") {
    std::string_view tail = rest;
    const std::string_view sub = NextWord(tail);
    if (sub == "save") {
      if (!tail.empty()) return fail("prefs save takes no arguments");
      c.cmd = Cmd::PrefsSave;
      return done();
    }
    if (sub == "get" || sub == "delete") {
      const auto words = Words(tail);
      if (words.size() != 1) return fail("prefs " + std::string(sub) + " takes one key");
      c.cmd = sub == "get" ? Cmd::PrefsGet : Cmd::PrefsDelete;
      c.name = std::string(words[0]);
      return done();
    }
    if (sub == "set") {
      // For "prefs set coins int 12" the key is coins, the type is int and `tail` is left as "12".
      const std::string_view key = NextWord(tail);
      const std::string_view type = NextWord(tail);
      if (key.empty() || type.empty()) return fail("prefs set takes KEY int|float|string V");
      c.cmd = Cmd::PrefsSet;
      c.name = std::string(key);
      c.value = std::string(tail);
      if (type == "int") {
        long n = 0;
        // A long can be wider than an int, so the range is checked before the cast: 2147483648 is
        // refused instead of wrapping. An empty tail fails in ToLong.
        if (!ToLong(tail, n) || n < INT32_MIN || n > INT32_MAX)
          return fail("prefs set int needs a whole number");
        c.prefType = PrefType::Int;
        c.intValue = static_cast<int>(n);
      } else if (type == "float") {
        double d = 0;
        // 1e39 fits a double but not a float, so it is stopped before the cast.
        if (!ToDouble(tail, d) || std::fabs(d) > std::numeric_limits<float>::max())
          return fail("prefs set float needs a number a float can hold");
        c.prefType = PrefType::Float;
        c.floatValue = static_cast<float>(d);
      } else if (type == "string") {
        c.prefType = PrefType::String;  // an empty string is a value too
      } else {
        return fail("prefs set type must be int, float or string");
      }
      return done();
    }
    return fail("prefs takes set, get, delete or save");
  }
  if (verb == "sdk") {
    // Exactly three words are needed, so neither the name nor the value can hold a space.
    if (args.size() != 3) return fail("sdk takes ready|result|switch|param|remote NAME V");
    const std::string_view sub = args[0];
    c.name = std::string(args[1]);
    c.value = std::string(args[2]);
    if (sub == "ready") {
      if (c.value != "true" && c.value != "false") return fail("sdk ready takes true or false");
      c.cmd = Cmd::SdkReady;
      c.flag = c.value == "true";
    } else if (sub == "result") {
      // The outcome stays as text in `value`; only its spelling is checked here.
      if (c.value != "success" && c.value != "failed" && c.value != "notready")
        return fail("sdk result takes success, failed or notready");
      c.cmd = Cmd::SdkResult;
    } else if (sub == "switch") {
      c.cmd = Cmd::SdkSwitch;
    } else if (sub == "param") {
      c.cmd = Cmd::SdkParam;
    } else if (sub == "remote") {
      c.cmd = Cmd::SdkRemote;
    } else {
      return fail("sdk takes ready, result, switch, param or remote");
    }
    return done();
  }
  if (verb == "clock") {
    if (args.size() != 2) return fail("clock takes set ISO or advance S");
    if (args[0] == "set") {
      auto t = ParseIsoTime(args[1]);
      if (!t) return fail("clock set takes a local time like 2026-12-23T10:00:00");
      c.cmd = Cmd::ClockSet;
      c.time = *t;
      return done();
    }
    if (args[0] == "advance") {
      if (!ToDouble(args[1], c.seconds)) return fail("clock advance takes seconds");
      c.cmd = Cmd::ClockAdvance;
      return done();
    }
    return fail("clock takes set or advance");
  }
  if (verb == "type") {
    // The text is the rest of the line after the field's name, spaces and all.
    std::string_view text = rest;
    const std::string_view name = NextWord(text);
    // Only the name is required: "type Field" alone gives an empty text. Spaces at either end of
    // the text are already trimmed.
    if (name.empty()) return fail("type takes an input field's name and a text");
    c.cmd = Cmd::Type;
    c.name = std::string(name);
    c.value = std::string(text);
    return done();
  }
  if (verb == "screenshot") {
    if (rest.empty()) return fail("screenshot needs a file name");
    c.cmd = Cmd::Screenshot;
    c.name = std::string(rest);
    return done();
  }
  if (verb == "pause") return noArgs(Cmd::Pause);
  if (verb == "resume") return noArgs(Cmd::Resume);
  if (verb == "quit") return noArgs(Cmd::Quit);
  if (verb == "back") return noArgs(Cmd::Back);
  if (verb == "dump") return noArgs(Cmd::Dump);
  // Verbs match by exact case, so "Tap" ends up here.
  return fail("unknown command " + std::string(verb));
}

}  // namespace app
