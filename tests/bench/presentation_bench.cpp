#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/lang/LanguageFiles.h"
#include "content/sounds/SynthSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"
#include "game/presentation/Language.h"
#include "game/presentation/LocalizationManager.h"

namespace {

// What the loading scene does once per process: parse every built-in language file.
void BM_ParseAllLanguageFiles(benchmark::State& state) {
  size_t entries = 0;
  for (auto _ : state) {
    entries = 0;
    for (const content::LanguageFileSource& f : content::BuiltInLanguageFiles()) {
      std::string error;
      auto lang = ParseLanguageFile(f.text, error);
      entries += lang ? lang->textKeyValueList.size() : 0;
    }
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ParseAllLanguageFiles)->Unit(benchmark::kMicrosecond);

// A screen starting: every label looks its key up (the last keys of the file are the
// slowest, the look-up walks the entries in order) in Chinese, behind thirteen other files.
void BM_LookUpEveryKey(benchmark::State& state) {
  engine::Runtime rt;
  std::vector<std::unique_ptr<engine::TextAsset>> files;
  std::vector<engine::TextAsset*> wired;
  for (const content::LanguageFileSource& f : content::BuiltInLanguageFiles()) {
    files.push_back(std::make_unique<engine::TextAsset>(std::string(f.text)));
    files.back()->SetName(f.name);
    wired.push_back(files.back().get());
  }
  LocalizationManager* lm = nullptr;
  {
    engine::Runtime::BuildScope scope;
    lm = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    lm->languageFiles = wired;
  }
  lm->SetNewLanguageID(LocalizationManager::kChineseSimplified);
  std::vector<std::string> keys;
  for (const Language& l : lm->languages)
    if (l.languageID == 0)
      for (const auto& kv : l.textKeyValueList) keys.push_back(kv.key);
  for (auto _ : state)
    for (const std::string& k : keys) benchmark::DoNotOptimize(lm->GetText(k).size());
  state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_LookUpEveryKey)->Unit(benchmark::kMicrosecond);

// The clip table's sounds, synthesized at first use.
void BM_SynthesizeEveryEffect(benchmark::State& state) {
  using Make = std::unique_ptr<engine::AudioClip> (*)();
  const Make makers[] = {
      content::SynthSounds::Swoosh, content::SynthSounds::Chop,  content::SynthSounds::Thud,
      content::SynthSounds::Knock,  content::SynthSounds::Death, content::SynthSounds::Key,
      content::SynthSounds::Coin,   content::SynthSounds::Slab,  content::SynthSounds::Win,
      content::SynthSounds::Fail,   content::SynthSounds::Click, content::SynthSounds::WheelTick};
  for (auto _ : state)
    for (Make m : makers) benchmark::DoNotOptimize(m());
}
BENCHMARK(BM_SynthesizeEveryEffect)->Unit(benchmark::kMillisecond);

}  // namespace
