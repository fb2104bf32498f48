// Cost of one save of the real container list: building every record, the document, and
// committing the prefs store.
#include <benchmark/benchmark.h>

#include "content/values/Values.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "game/data/DataCenter.h"
#include "game/data/UnlockedItemsScriptableObject.h"

static void BM_SaveUsingSaveDataHolder(benchmark::State& state) {
  engine::Runtime rt;
  content::RegisterValues();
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
  for (auto _ : state) {
    dc->SaveUsingSaveDataHolder();
    engine::PlayerPrefs::Save();
  }
  state.counters["containers"] = static_cast<double>(dc->dataContainers.size());
}
BENCHMARK(BM_SaveUsingSaveDataHolder)->Unit(benchmark::kMicrosecond);
