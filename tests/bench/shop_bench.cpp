// The shop's work at each load of the game scene: 36 icon generators, each building its
// knife's model, and the one frame that renders all the icons (36 extra camera passes).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/shop/KnifeCatalogue.h"
#include "content/shop/ShopPrefabs.h"
#include "content/values/Values.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "game/shop/IconGenerationManager.h"
#include "game/shop/PageScriptableObject.h"

namespace {

std::vector<ShopUI::IProduct*> Products() {
  std::vector<ShopUI::IProduct*> out;
  for (int p = 0; p < content::shop::kPages; ++p)
    for (ShopUI::ShopItem& item : engine::AssetDatabase::Instance()
                                      .Get<ShopUI::PageScriptableObject>(content::shop::PageAssetName(p))
                                      ->myItems)
      out.push_back(&item);
  return out;
}

void BM_ShopIconsPerSceneLoad(benchmark::State& state) {
  engine::Runtime rt;
  engine::Renderer renderer;
  content::RegisterValues();
  content::shop::RegisterCatalogue();
  const std::vector<ShopUI::IProduct*> products = Products();
  for (auto _ : state) {
    auto* manager =
        engine::GameObject::Create("IconGenerators")->AddComponent<ShopUI::IconGenerationManager>();
    manager->iconGenerator = &content::shop::IconGeneratorPrefab();
    manager->SetUpIconGenerators(products);
    rt.Frame(1.0f / 60.0f);  // renders every icon, then the generators hide
    state.PauseTiming();
    rt.DestroyAll();
    rt.Frame(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["icons"] = static_cast<double>(products.size());
}
BENCHMARK(BM_ShopIconsPerSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
