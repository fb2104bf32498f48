// Cost of one save of the real container list: building every record, the document, and
// committing the prefs store to its file, as the game does after a change.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/values/Values.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "game/data/DataCenter.h"
#include "game/data/UnlockedItemsScriptableObject.h"

static void BM_SaveUsingSaveDataHolder(benchmark::State& state) {
  engine::Runtime rt;
  content::RegisterValues();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kc-bench-save";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  if (!engine::PlayerPrefs::Open((dir / "prefs.db").string())) state.SkipWithError("the store did not open");
  engine::PlayerPrefs::DeleteAll();
  DataSystem::DataCenter* dc = nullptr;
  {
    engine::Runtime::BuildScope scope;
    dc = engine::GameObject::Create("DataCenter")->AddComponent<DataSystem::DataCenter>();
    dc->dataContainers = content::SaveContainers();
  }
  // A player well into the game owns a few dozen knives.
  auto* items = engine::AssetDatabase::Instance().Get<UnlockedItemsScriptableObject>("UnlockedItems");
  for (int id = 0; id < 40; ++id) items->AddId(id);
  int coins = 0;
  for (auto _ : state) {
    // Something changed since the last save, or the commit has nothing to write.
    engine::PlayerPrefs::SetInt("kcBenchCoins", ++coins);
    dc->SaveUsingSaveDataHolder();
    engine::PlayerPrefs::Save();
  }
  state.counters["containers"] = static_cast<double>(dc->dataContainers.size());
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(dir / "prefs.db"));
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveUsingSaveDataHolder)->Unit(benchmark::kMicrosecond);
