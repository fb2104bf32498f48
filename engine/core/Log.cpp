/*
 * Sends each log line to standard error and to the registered sinks. Log, LogWarning and LogError
 * all go through Write, which colours only the terminal copy and hands sinks the text unchanged.
 * RewriteTags does the tag scanning for both ToAnsi and StripRichText, which differ only in what
 * they emit for a tag.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Maps a colour tag's value to the nearest ANSI colour.
const char* AnsiFor(std::string_view value) {
  if (value == "red") return "\x1b[31m";
  if (value == "green") return "\x1b[32m";
  if (value == "yellow") return "\x1b[33m";
  if (value == "blue" || value == "cyan") return "\x1b[36m";
  if (value == "white") return "\x1b[37m";
  // Hex colours are matched by their strongest channel: #21FF16 gives 33, 255, 22, so green wins.
  // A tie of green and blue above red counts as cyan.
  if (value.size() >= 7 && value[0] == '#') {
    auto hex = [&](size_t i) { return std::strtol(std::string(value.substr(i, 2)).c_str(), nullptr, 16); };
    const long r = hex(1), g = hex(3), b = hex(5);
    if (g > r && g > b) return "\x1b[32m";
    if (b > r && b >= g) return "\x1b[36m";
    if (r > g && r > b) return "\x1b[31m";
    return "\x1b[33m";
  }
  return "\x1b[0m";
}

bool IsRichTextTag(std::string_view tag) {
  return tag.rfind("color=", 0) == 0 || tag == "/color" || tag == "b" || tag == "/b" || tag == "i" ||
         tag == "/i" || tag.rfind("size=", 0) == 0 || tag == "/size";
}

// Copies `text`, handing each rich-text tag (without its brackets) to `onTag` instead.
template <class OnTag>
std::string RewriteTags(std::string_view text, OnTag onTag) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      // A '<' that opens no known tag is copied as text and the scan moves on one character, so in
      // "<x <b>" the inner tag is still found.
      if (close != std::string_view::npos && IsRichTextTag(text.substr(i + 1, close - i - 1))) {
        onTag(text.substr(i + 1, close - i - 1), out);
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

std::string ToAnsi(std::string_view text) {
  return RewriteTags(text,
                     [](std::string_view tag, std::string& out) {
                       if (tag.rfind("color=", 0) == 0) out += AnsiFor(tag.substr(6));
                       else if (tag == "b") out += "\x1b[1m";
                       else if (tag == "/color" || tag == "/b" || tag == "/i") out += "\x1b[0m";
                     }) +
         "\x1b[0m";
}
}  // namespace

std::string Debug::StripRichText(std::string_view text) {
  return RewriteTags(text, [](std::string_view, std::string&) {});
}

void Debug::Log(std::string_view m) { Write(LogLevel::Info, m); }
void Debug::LogWarning(std::string_view m) { Write(LogLevel::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogLevel::Error, m); }

void Debug::Write(LogLevel level, std::string_view message) {
  const std::string line(message);
  if (stderr_) {
    // Asked once, on the first line written to standard error, and kept for the rest of the run.
    static const bool tty = isatty(STDERR_FILENO) != 0;
    const char* prefix = level == LogLevel::Error ? "E " : (level == LogLevel::Warning ? "W " : "I ");
    const std::string shown = tty ? ToAnsi(line) : line;
    std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
  }
  // Iterates over a copy, so a sink may add or remove sinks while it runs; such changes take
  // effect from the next line.
  const auto sinks = sinks_;
  for (const auto& [id, sink] : sinks) sink(level, line);
}

int Debug::AddSink(Sink sink) {
  // Ids start at 1 and are not reused after removal.
  sinks_.emplace_back(++nextSink_, std::move(sink));
  return nextSink_;
}

void Debug::RemoveSink(int id) {
  std::erase_if(sinks_, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
