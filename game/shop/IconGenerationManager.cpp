/*
 * Instantiates the generator template for each product and hands the product to the copy's
 * IconGenerator, which then sets up the icon by itself.
 */
#include "game/shop/IconGenerationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/shop/IconGenerator.h"

namespace ShopUI {

void IconGenerationManager::Awake() {
  if (!iconGenerator)
    engine::Debug::LogError("IconGenerationManager on '" + gameObject().name() +
                            "': iconGenerator is not set");
}

std::vector<IconGenerator*> IconGenerationManager::SetUpIconGenerators(
    const std::vector<IProduct*>& products) {
  std::vector<IconGenerator*> made;
  if (!iconGenerator) return made;
  for (IProduct* p : products) {
    engine::GameObject* go =
        engine::Instantiate(*iconGenerator, {static_cast<float>(generatorsCountX), -100, 0}, {}, nullptr);
    if (auto* g = go->GetComponent<IconGenerator>()) {
      g->Initialize(p);
      made.push_back(g);
    }
    // The offset is a member and is not reset, so a second call places its generators beyond those
    // of the first.
    generatorsCountX += 20;
  }
  return made;
}

}  // namespace ShopUI
