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

std::string ToAnsi(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.rfind("color=", 0) == 0) {
          out += AnsiFor(tag.substr(6));
          i = close + 1;
          continue;
        }
        if (tag == "/color" || tag == "/b" || tag == "/i") {
          out += "\x1b[0m";
          i = close + 1;
          continue;
        }
        if (tag == "b") {
          out += "\x1b[1m";
          i = close + 1;
          continue;
        }
        if (tag == "i" || tag.rfind("size=", 0) == 0 || tag == "/size") {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out + "\x1b[0m";
}
}  // namespace

std::string Debug::StripRichText(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        const bool known = tag.rfind("color=", 0) == 0 || tag == "/color" || tag == "b" || tag == "/b" ||
                           tag == "i" || tag == "/i" || tag.rfind("size=", 0) == 0 || tag == "/size";
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

void Debug::Log(std::string_view m) { Write(LogLevel::Info, m); }
void Debug::LogWarning(std::string_view m) { Write(LogLevel::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogLevel::Error, m); }

void Debug::Write(LogLevel level, std::string_view message) {
  const std::string line(message);
  if (stderr_) {
    static const bool tty = isatty(STDERR_FILENO) != 0;
    const char* prefix = level == LogLevel::Error ? "E " : (level == LogLevel::Warning ? "W " : "I ");
    const std::string shown = tty ? ToAnsi(line) : line;
    std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
  }
  const auto sinks = sinks_;
  for (const auto& [id, sink] : sinks) sink(level, line);
}

int Debug::AddSink(Sink sink) {
  sinks_.emplace_back(++nextSink_, std::move(sink));
  return nextSink_;
}

void Debug::RemoveSink(int id) {
  std::erase_if(sinks_, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
