// The save document is read back from the prefs store on every start, and a store can hold
// anything: a file from an older build, a half-written value, an edited file. The input is
// the "JsonData" text, loaded into one container of every savable kind (their own records
// parse inside). Loading must never crash, and whatever it leaves behind must save into a
// document that loads back to the same save.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "game/data/BoolValue.h"
#include "game/data/DataCenter.h"
#include "game/data/FloatValue.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/data/WeaponSettings.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using namespace DataSystem;

// One runtime for the whole run: a fuzzer calls the target millions of times.
class Harness {
 public:
  Harness() {
    auto* score = Value<IntValue>("MainScore");
    score->defaultValue = 0;
    Value<IntValue>("PlayerLevel")->defaultValue = 1;
    Value<BoolValue>("SoundOn")->defaultValue = true;
    Value<FloatValue>("MeterRecord")->defaultValue = 3;
    Asset<WeaponSettings>("Gun_Settings");
    Asset<UnlockedItemsScriptableObject>("UnlockedItems");
    engine::Runtime::BuildScope scope;
    center_ = engine::GameObject::Create("DataCenter")->AddComponent<DataCenter>();
    center_->dataContainers = containers_;
  }

  // Loads `text` over freshly reset containers and returns the document they then save.
  std::string LoadAndSave(const std::string& text) {
    for (ISaveDataHolderJson* c : containers_) c->ResetMyData();
    engine::PlayerPrefs::SetInt(DataCenter::kFreshBuildKey, 1);
    engine::PlayerPrefs::SetString(DataCenter::kDocumentKey, text);
    center_->LoadUsingSaveDataHolder();
    center_->SaveUsingSaveDataHolder();
    return engine::PlayerPrefs::GetString(DataCenter::kDocumentKey);
  }

 private:
  template <class T>
  T* Value(const std::string& name) {
    T* v = Asset<T>(name);
    v->savable = true;
    return v;
  }
  template <class T>
  T* Asset(const std::string& name) {
    auto a = std::make_unique<T>();
    a->SetName(name);
    T* raw = a.get();
    raw->OnEnable();
    containers_.push_back(raw);
    owned_.push_back(std::move(a));
    return raw;
  }

  engine::Runtime rt_;
  std::vector<std::unique_ptr<engine::Asset>> owned_;
  std::vector<ISaveDataHolderJson*> containers_;
  DataCenter* center_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static Harness harness;
  const std::string saved = harness.LoadAndSave(std::string(fuzz::Text(data, size)));
  FUZZ_CHECK(harness.LoadAndSave(saved) == saved);
  return 0;
}
