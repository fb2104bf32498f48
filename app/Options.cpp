/*
 * Turns the argument list into either an Options value or an error text. ParseOptions walks the
 * list once, taking flags alone and the other known options together with the argument after them,
 * while ParseInt and ParseFloat check the numbers. Combinations are judged after the walk, so the
 * order of different options on the command line does not change the verdict. Those tests do
 * depend on their own order, because headless mode is switched on part-way through them and later
 * ones read the result.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
bool ParseInt(const std::string& s, long min, long max, long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The whole text must be a number: for "60x" parsing stops at the x, so p differs from end and
  // the value is refused. A number too big for a long sets ec, and an empty text does too.
  return ec == std::errc() && p == end && out >= min && out <= max;
}
bool ParseFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // from_chars also reads "inf" and "nan", so the finite test is what keeps them out.
  return ec == std::errc() && p == end && std::isfinite(out);
}
}  // namespace

const char* Usage() {
  return "usage: knifecourse [options]\n"
         "  --headless            no window, virtual time\n"
         "  --script FILE         commands to run, one per line ('-' reads standard input)\n"
         "  --autoplay N          the built-in player plays N levels, prints a summary, exits\n"
         "  --data-dir DIR        where the prefs store lives\n"
         "  --sdk FILE            SDK simulator configuration (JSON)\n"
         "  --channel NAME        channel name the channel SDK reports\n"
         "  --seed N              seed of every random generator (default 1)\n"
         "  --clock ISO           wall clock at start, local time (2026-12-23T10:00:00)\n"
         "  --fps N               frames per second of virtual time (default 60)\n"
         "  --lang NAME           system language the device reports (default English)\n"
         "  --window              with --script or --replay: the real window renderer on virtual time\n"
         "  --record FILE         write what replays this run (JSON lines)\n"
         "  --debug               the debug switch starts on (debug-options and GM panels)\n"
         "  --replay FILE         play a recorded run back and print the final dump\n"
         "  --screenshot FILE     window: save a PNG of the screen, then quit\n"
         "  --after SECONDS       window: when to take the screenshot (default 1)\n"
         "  --level K             start at level K (replaces the stored level)\n"
         "  --course test         play the hand-built test course instead of generated levels\n"
         "  --help                this text\n";
}

OptionsResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  // An empty options member marks the failure; the success path at the end leaves the error text
  // empty instead.
  auto fail = [](std::string e) { return OptionsResult{std::nullopt, std::move(e)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--window") {
      o.window = true;
      continue;
    }
    if (a == "--debug") {
      o.debug = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      // Parsing goes on after the help flag, so a bad option further along still makes the whole
      // call fail.
      o.help = true;
      continue;
    }
    // An option that takes a value needs both an entry here and a branch below. Without the entry
    // it is reported as unknown; without the branch its value is swallowed silently.
    static const char* kWithValue[] = {"--script", "--autoplay", "--data-dir", "--sdk",   "--channel",
                                       "--seed",   "--clock",    "--fps",      "--lang",  "--screenshot",
                                       "--after",  "--record",   "--replay",   "--level", "--course"};
    bool known = false;
    for (const char* k : kWithValue) known = known || a == k;
    if (!known) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail(a + " needs a value");
    // Moving i here consumes the value, whatever it looks like: "--script --debug" names a file
    // called "--debug" and leaves the debug switch off. A repeated option overwrites the earlier
    // one, so "--fps 30 --fps 60" ends at 60.
    const std::string& v = args[++i];
    long n = 0;
    if (a == "--script") {
      if (v.empty()) return fail("--script needs a file name");
      o.script = v;
    } else if (a == "--autoplay") {
      // Zero is refused because autoplay uses 0 to mean off.
      if (!ParseInt(v, 1, 1000000, n)) return fail("--autoplay takes a number of levels (1 or more)");
      o.autoplay = static_cast<int>(n);
    } else if (a == "--data-dir") {
      if (v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--sdk") {
      if (v.empty()) return fail("--sdk needs a file name");
      o.sdkFile = v;
    } else if (a == "--channel") {
      if (v.empty()) return fail("--channel needs a name");
      o.channel = v;
    } else if (a == "--seed") {
      // The upper bound is the largest 32-bit unsigned value, so the cast below loses nothing
      // where unsigned has 32 bits.
      if (!ParseInt(v, 0, 4294967295L, n)) return fail("--seed takes a whole number from 0 to 4294967295");
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--clock") {
      o.clock = ParseIsoTime(v);
      if (!o.clock) return fail("--clock takes a local time like 2026-12-23T10:00:00");
    } else if (a == "--fps") {
      if (!ParseInt(v, 1, 1000, n)) return fail("--fps takes a number from 1 to 1000");
      o.fps = static_cast<int>(n);
    } else if (a == "--lang") {
      if (v.empty()) return fail("--lang needs a language name");
      o.lang = v;
    } else if (a == "--record") {
      if (v.empty()) return fail("--record needs a file name");
      o.record = v;
    } else if (a == "--replay") {
      if (v.empty()) return fail("--replay needs a file name");
      o.replay = v;
    } else if (a == "--screenshot") {
      if (v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (a == "--level") {
      if (!ParseInt(v, 0, 1000000, n)) return fail("--level takes a level number (0 or more)");
      o.level = static_cast<int>(n);
    } else if (a == "--course") {
      if (v != "test") return fail("--course takes 'test' (the hand-built test course)");
      o.testCourse = true;
    } else if (a == "--after") {
      // ParseFloat writes straight into the option, which is harmless on failure since the Options
      // object is then dropped.
      if (!ParseFloat(v, o.screenshotAfter) || o.screenshotAfter < 0)
        return fail("--after takes seconds (0 or more)");
    }
  }
  if (o.script && o.autoplay > 0) return fail("--script and --autoplay cannot be used together");
  if (o.replay && (o.script || o.autoplay > 0 || o.record))
    return fail("--replay plays a recording alone (no --script, --autoplay or --record)");
  if (o.window && !o.script && !o.replay) return fail("--window runs a --script or a --replay");
  if (o.window && o.autoplay > 0) return fail("--window cannot be used with --autoplay");
  // A script, the built-in player and a replay only make sense on virtual time.
  if (o.script || o.autoplay > 0 || o.replay) o.headless = true;
  // This test must follow the line that turns headless on: "--script a.txt --screenshot b.png" is
  // refused here even though --headless was not typed.
  if (o.screenshot && o.headless) return fail("--screenshot needs the window (drop --headless)");
  // A played window runs on real time, which a replay on virtual time cannot follow.
  if (o.record && !o.headless)
    return fail("--record needs virtual time: add --script, --autoplay or --headless");
  o.args = args;
  return {o, {}};
}

}  // namespace app
