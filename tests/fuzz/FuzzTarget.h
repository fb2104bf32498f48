#pragma once
// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput; libFuzzer drives
// it in the clang fuzz build, and replay_main.cpp feeds it the seed corpus in the normal
// build. A target must return 0 for every input: a crash, a sanitizer report or a failed
// FUZZ_CHECK is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Parsers log every malformed input; millions of such lines would drown the fuzzer's own
// report, so the log stops writing to standard error once per process.
void QuietLog();

[[noreturn]] inline void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz

// A property every input must keep (a round trip, an invariant of the result).
#define FUZZ_CHECK(cond)                                  \
  do {                                                    \
    if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond); \
  } while (0)
