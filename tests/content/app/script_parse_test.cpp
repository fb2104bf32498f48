/*
 * Feeds single script lines to ParseCommand and argument lists to ParseOptions, and checks both
 * what they accept and what they refuse. A script line has three outcomes: a command, an error, or
 * neither for a blank or comment line, so the tests look at ok() and command separately.
 * Conditions are checked through whole "until" lines and also directly through ParseCondition.
 * Most checks are tables, where a new case is one more row and the failure message carries the
 * offending text.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Script.h"

namespace app {
namespace {

// One accepted line and what it must parse to. Rows that leave out name or value get empty
// strings, and the loop still compares them, so a command that fills a field unexpectedly fails
// the test.
struct GoodLine {
  const char* text;
  Cmd cmd;
  std::string name = {};
  std::string value = {};
};

// The rows also fix how text is split. Outer blanks are dropped, so "type note  two  words " gives
// "two  words" with its inner double space kept. A last argument may contain spaces, as in "Knife
// Master", and an empty string value is accepted for "prefs set empty string" and "type GMLevel".
TEST(ScriptParse, GoodLinesGiveTheirCommand) {
  const GoodLine cases[] = {
      {"frames 10", Cmd::Frames},
      {"  wait 1.5  ", Cmd::Wait},
      {"tap", Cmd::Tap},
      {"tap 0.25 1", Cmd::Tap},
      {"click doubleButton", Cmd::Click, "doubleButton"},
      {"until state PLAY 5", Cmd::Until},
      {"set MainScore 120", Cmd::Set, "MainScore", "120"},
      {"set playerName Knife Master", Cmd::Set, "playerName", "Knife Master"},
      {"get MainScore", Cmd::Get, "MainScore"},
      {"prefs set FRESHBUILD int 1", Cmd::PrefsSet, "FRESHBUILD", "1"},
      {"prefs set volume float 0.5", Cmd::PrefsSet, "volume", "0.5"},
      {"prefs set note string two words", Cmd::PrefsSet, "note", "two words"},
      {"prefs set empty string", Cmd::PrefsSet, "empty", ""},
      {"prefs get FRESHBUILD", Cmd::PrefsGet, "FRESHBUILD"},
      {"prefs delete FRESHBUILD", Cmd::PrefsDelete, "FRESHBUILD"},
      {"prefs save", Cmd::PrefsSave},
      {"sdk ready level_win false", Cmd::SdkReady, "level_win", "false"},
      {"sdk ready * true", Cmd::SdkReady, "*", "true"},
      {"sdk result skin_mfzs notready", Cmd::SdkResult, "skin_mfzs", "notready"},
      {"sdk switch vlogo 1", Cmd::SdkSwitch, "vlogo", "1"},
      {"sdk param hbsh 1", Cmd::SdkParam, "hbsh", "1"},
      {"sdk remote useMap true", Cmd::SdkRemote, "useMap", "true"},
      {"clock set 2026-12-23T10:00:00", Cmd::ClockSet},
      {"clock advance 86400", Cmd::ClockAdvance},
      {"clock advance -60", Cmd::ClockAdvance},
      {"pause", Cmd::Pause},
      {"resume", Cmd::Resume},
      {"quit", Cmd::Quit},
      {"back", Cmd::Back},
      {"inspect Knife", Cmd::Inspect, "Knife"},
      {"dump", Cmd::Dump},
      {"type GMLevel 3", Cmd::Type, "GMLevel", "3"},
      {"type note  two  words ", Cmd::Type, "note", "two  words"},
      {"type GMLevel", Cmd::Type, "GMLevel", ""},
      {"screenshot shots/menu one.png", Cmd::Screenshot, "shots/menu one.png"},
  };
  for (const auto& c : cases) {
    // The 7 is an arbitrary line number; the check below shows that it is carried into the
    // command.
    const ParseResult r = ParseCommand(c.text, 7);
    ASSERT_TRUE(r.ok()) << c.text << ": " << r.error;
    ASSERT_TRUE(r.command) << c.text;
    EXPECT_EQ(r.command->cmd, c.cmd) << c.text;
    EXPECT_EQ(r.command->line, 7);
    EXPECT_EQ(r.command->name, c.name) << c.text;
    // An "until" line keeps its details in cond, which ConditionsKeepTheirText covers, so its
    // value is not compared here. Its name is still compared, and must be empty.
    if (c.cmd != Cmd::Until) {
      EXPECT_EQ(r.command->value, c.value) << c.text;
    }
  }
}

TEST(ScriptParse, ArgumentsAreRead) {
  EXPECT_EQ(ParseCommand("frames 10", 1).command->count, 10);
  EXPECT_DOUBLE_EQ(ParseCommand("wait 1.5", 1).command->seconds, 1.5);
  // Copies the command out, because the ParseResult is a temporary that is gone at the end of the
  // statement. A bare tap lands in the middle, at 0.5 on both axes.
  const Command tap = *ParseCommand("tap", 1).command;
  EXPECT_FLOAT_EQ(tap.x, 0.5f);
  EXPECT_FLOAT_EQ(tap.y, 0.5f);
  const Command tap2 = *ParseCommand("tap 0.25 1", 1).command;
  EXPECT_FLOAT_EQ(tap2.x, 0.25f);
  EXPECT_FLOAT_EQ(tap2.y, 1.0f);
  const Command real = *ParseCommand("prefs set v float 0.5", 1).command;
  EXPECT_EQ(real.prefType, PrefType::Float);
  EXPECT_FLOAT_EQ(real.floatValue, 0.5f);
  // The lowest 32-bit integer must still be accepted; one less, -2147483649, is among the bad
  // lines below.
  EXPECT_EQ(ParseCommand("prefs set n int -2147483648", 1).command->intValue, INT32_MIN);
  EXPECT_TRUE(ParseCommand("sdk ready * true", 1).command->flag);
  EXPECT_EQ(ParseCommand("clock set 2026-12-23T10:00:00", 1).command->time, (IsoTime{2026, 12, 23, 10, 0, 0}));
}

// A skipped line is a success without a command, so callers must test command before using it even
// when ok() is true. The lone "\r" covers the blank lines of a file with Windows line endings.
TEST(ScriptParse, BlankAndCommentLinesAreSkipped) {
  for (const char* text : {"", "   ", "\t", "# a comment", "  # indented", "\r"}) {
    const ParseResult r = ParseCommand(text, 1);
    EXPECT_TRUE(r.ok()) << text;
    EXPECT_FALSE(r.command) << text;
  }
}

// Each row breaks one rule: a missing or surplus argument, a number of the wrong form, or a value
// out of range. Tap coordinates stay within 0 to 1, so "tap 2 0.5" fails. Waits must be finite and
// not negative, 1e300 does not fit a float, and a date must exist, which rules out 30 February.
// Commands without arguments refuse extra words, as in "quit 0".
TEST(ScriptParse, BadLinesAreErrors) {
  const char* cases[] = {
      "jump",                        // unknown command
      "Frames 10",                   // commands are lower case
      "frames", "frames ten", "frames -1", "frames 1 2", "frames 1.5",
      "wait", "wait -1", "wait soon", "wait nan", "wait inf",
      "tap 0.5", "tap 2 0.5", "tap -0.1 0.5", "tap a b", "tap 0.1 0.2 0.3",
      "click", "inspect", "get",
      "set", "set MainScore",
      "until", "until 5", "until state PLAY", "until state PLAY soon", "until state PLAY -1",
      "until state 5", "until mood happy 5", "until state A B 5", "until scene one 5", "until scene -1 5",
      "until value MainScore 5", "until value MainScore ~ 10 5", "until value MainScore >= ten 5",
      "until value MainScore => 10 5", "until log 5",
      "prefs", "prefs set", "prefs set K", "prefs set K int", "prefs set K int x", "prefs set K int 1.5",
      "prefs set K int 99999999999", "prefs set K int -2147483649", "prefs set K float x",
      "prefs set K float 1e300", "prefs set K float -1e39", "prefs set K bool 1", "prefs get",
      "prefs get A B", "prefs delete", "prefs save now", "prefs list",
      "sdk", "sdk ready level_win", "sdk ready level_win yes", "sdk result level_win ok",
      "sdk volume a b", "sdk switch vlogo",
      "clock", "clock set", "clock set tomorrow", "clock set 2026-02-30T10:00:00",
      "clock set 2026-12-23T25:00:00", "clock advance", "clock advance soon", "clock rewind 5",
      "pause now", "quit 0", "dump all", "back twice", "type", "screenshot",
  };
  for (const char* text : cases) {
    const ParseResult r = ParseCommand(text, 3);
    EXPECT_FALSE(r.ok()) << "accepted: " << text;
    EXPECT_FALSE(r.command) << text;
  }
}

// The last word of an "until" line is the timeout and everything between is the condition. "until
// value MainScore >= 10 2.5" therefore waits up to 2.5 seconds, with "value MainScore >= 10" as
// text and "MainScore" as name. A log condition may contain spaces, and its name is the whole
// phrase to look for.
TEST(ScriptParse, ConditionsKeepTheirText) {
  struct Case {
    const char* line;
    Condition::Kind kind;
    std::string name;
    std::string text;
    double seconds;
  };
  const Case cases[] = {
      {"until state PLAY 5", Condition::Kind::State, "PLAY", "state PLAY", 5},
      {"until scene 1 10", Condition::Kind::Scene, "", "scene 1", 10},
      {"until value MainScore >= 10 2.5", Condition::Kind::Value, "MainScore", "value MainScore >= 10", 2.5},
      {"until active SignPanel 3", Condition::Kind::Active, "SignPanel", "active SignPanel", 3},
      {"until event OnLevelWin 30", Condition::Kind::Event, "OnLevelWin", "event OnLevelWin", 30},
      {"until log 打开插屏:: level_win 4", Condition::Kind::Log, "打开插屏:: level_win",
       "log 打开插屏:: level_win", 4},
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseCommand(c.line, 1);
    ASSERT_TRUE(r.ok()) << c.line << ": " << r.error;
    const Command& cmd = *r.command;
    EXPECT_EQ(cmd.cond.kind, c.kind) << c.line;
    EXPECT_EQ(cmd.cond.name, c.name) << c.line;
    EXPECT_EQ(cmd.cond.text, c.text) << c.line;
    EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds) << c.line;
  }
  // A scene condition holds its index in number, which is why its row above expects an empty name.
  EXPECT_DOUBLE_EQ(ParseCommand("until scene 2 1", 1).command->cond.number, 2);
}

// Each row puts lhs on the left of the operator and 10 on the right. The rows at exactly 10
// separate the strict operators from the inclusive ones, and 9.5 >= 10 being false shows that the
// left side is not rounded.
TEST(ScriptParse, ValueOperatorsCompare) {
  struct Case {
    const char* op;
    double lhs;
    bool holds;
  };
  const Case cases[] = {{"==", 10, true}, {"==", 9, false}, {"!=", 9, true},  {"<", 9, true},
                        {"<", 10, false}, {"<=", 10, true}, {">", 10, false}, {">", 11, true},
                        {">=", 10, true}, {">=", 9.5, false}};
  for (const auto& c : cases) {
    std::string error;
    const auto cond = ParseCondition(std::string("value X ") + c.op + " 10", error);
    ASSERT_TRUE(cond) << c.op << ": " << error;
    EXPECT_EQ(cond->Compare(c.lhs), c.holds) << c.lhs << " " << c.op << " 10";
  }
}

// Covers a command line with many options at once, then the defaults, then the options that switch
// on others.
TEST(Options, GoodCommandLines) {
  const auto r = ParseOptions({"--headless", "--script", "-", "--data-dir", "/tmp/kc", "--sdk", "sdk.json",
                               "--channel", "oppo", "--seed", "42", "--clock", "2026-12-23T10:00:00", "--fps",
                               "30", "--lang", "Chinese"});
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.script, "-");
  EXPECT_EQ(*o.dataDir, "/tmp/kc");
  EXPECT_EQ(*o.sdkFile, "sdk.json");
  EXPECT_EQ(*o.channel, "oppo");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(*o.clock, (IsoTime{2026, 12, 23, 10, 0, 0}));
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.lang, "Chinese");

  const auto defaults = ParseOptions({});
  ASSERT_TRUE(defaults.options);
  EXPECT_FALSE(defaults.options->headless);
  EXPECT_EQ(defaults.options->seed, 1u);
  EXPECT_EQ(defaults.options->fps, 60);
  EXPECT_EQ(defaults.options->lang, "English");
  EXPECT_EQ(ParseOptions({"--autoplay", "3"}).options->autoplay, 3);
  // Autoplay turns headless on by itself, without the flag being given.
  EXPECT_TRUE(ParseOptions({"--autoplay", "3"}).options->headless);
  EXPECT_EQ(*ParseOptions({"--screenshot", "a.png", "--after", "2.5"}).options->screenshot, "a.png");

  const auto window = ParseOptions({"--window", "--script", "s.txt", "--record", "r.jsonl"});
  ASSERT_TRUE(window.options) << window.error;
  EXPECT_TRUE(window.options->window);
  EXPECT_TRUE(window.options->headless) << "a script runs on virtual time";
  EXPECT_EQ(*window.options->record, "r.jsonl");
  // args keeps each word of the command line, option names and values alike: five here.
  EXPECT_EQ(window.options->args.size(), 5u);
  const auto replay = ParseOptions({"--replay", "r.jsonl"});
  ASSERT_TRUE(replay.options) << replay.error;
  EXPECT_TRUE(replay.options->headless);
  EXPECT_EQ(*replay.options->replay, "r.jsonl");
  EXPECT_TRUE(ParseOptions({"--autoplay", "2", "--record", "r.jsonl"}).options);
  EXPECT_TRUE(ParseOptions({"--debug"}).options->debug);
}

// Besides malformed values, the rows cover combinations that are refused: two drivers at once,
// such as a script with autoplay or with replay, a recording with nothing to drive it, and a
// window without a script. The seed 4294967296 is one more than an unsigned 32-bit integer holds.
// Each refusal must also come with an error text.
TEST(Options, BadCommandLinesAreRefused) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},          {"headless"},          {"--script"},           {"--seed", "-1"},
      {"--seed", "x"},      {"--seed", "4294967296"}, {"--fps", "0"},       {"--fps", "sixty"},
      {"--autoplay", "0"},  {"--autoplay", "-2"},  {"--clock", "2026-13-01T00:00:00"},
      {"--clock", "noon"},  {"--after", "-1"},     {"--channel", ""},
      {"--headless", "--script", "a", "--autoplay", "2"},
      {"--headless", "--screenshot", "a.png"},
      {"--window"},         {"--window", "--autoplay", "2"}, {"--record"},  {"--replay", ""},
      {"--replay", "r", "--script", "s"}, {"--replay", "r", "--record", "q"}, {"--record", "r.jsonl"},
  };
  for (const auto& args : cases) {
    const auto r = ParseOptions(args);
    // Joins the arguments only to name the failing row in the message.
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_FALSE(r.options) << "accepted: " << line;
    EXPECT_FALSE(r.error.empty()) << line;
  }
}

}  // namespace
}  // namespace app
