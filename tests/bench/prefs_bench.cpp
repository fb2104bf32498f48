// Cost of the save paths the game uses: the whole save document (~20 KB of JSON) written
// and committed, and the coin balance written and committed on every change.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/PlayerPrefs.h"

namespace {

// Points the static PlayerPrefs at a database of its own for one benchmark. Close comes before
// Open so that a store left open earlier is not the one measured, and again before the files are
// removed.
struct TempStore {
  std::string dir;
  TempStore() {
    char tmpl[] = "/tmp/kc-prefs-bench-XXXXXX";
    dir = mkdtemp(tmpl) ? tmpl : "/tmp";
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(dir + "/prefs.db");
  }
  ~TempStore() {
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Whole entries are added until the requested size is reached, so the result overshoots by less
// than one entry plus the closing brace.
std::string Document(size_t bytes) {
  std::string doc = "{\"data\":[";
  for (int i = 0; doc.size() < bytes; ++i)
    doc += "{\"name\":\"value" + std::to_string(i) +
           "\",\"jsondata\":\"{\\\"Value\\\":" + std::to_string(i * 7) + "}\"},";
  // Turns the last entry's trailing comma into the closing bracket, which needs a size above the 9
  // opening characters.
  doc.back() = ']';
  return doc + "}";
}

void BM_SaveDocument(benchmark::State& state) {
  TempStore store;
  std::string doc = Document(static_cast<size_t>(state.range(0)));
  size_t n = 0;
  for (auto _ : state) {
    // Index 20 is the 'l' of the first "value0": a digit there keeps the JSON valid and its length
    // fixed.
    doc[20] = static_cast<char>('0' + n++ % 10);  // a real change each time
    engine::PlayerPrefs::SetString("JsonData", doc);
    engine::PlayerPrefs::Save();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_SaveDocument)->Arg(20 * 1024)->Unit(benchmark::kMicrosecond);

void BM_SaveCoinBalance(benchmark::State& state) {
  TempStore store;
  int coins = 0;
  for (auto _ : state) {
    engine::PlayerPrefs::SetInt("MainScore", ++coins);
    engine::PlayerPrefs::Save();
  }
}
BENCHMARK(BM_SaveCoinBalance)->Unit(benchmark::kMicrosecond);

void BM_SetStringInMemory(benchmark::State& state) {
  engine::PlayerPrefs::Close();
  const std::string doc = Document(20 * 1024);
  // No Save in the loop, so committing stays out of the time.
  for (auto _ : state) engine::PlayerPrefs::SetString("JsonData", doc);
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SetStringInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
