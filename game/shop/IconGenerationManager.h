#pragma once
// Makes one icon generator per product, 20 units apart along x at y = -100, away from the
// course.
//
// Editor wiring: iconGenerator (the generator template).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Prefab;
}

namespace ShopUI {

class IProduct;
class IconGenerator;

class IconGenerationManager : public engine::Component {
 public:
  const engine::Prefab* iconGenerator = nullptr;
  int generatorsCountX = 0;

  void Awake() override;
  std::vector<IconGenerator*> SetUpIconGenerators(const std::vector<IProduct*>& products);
};

}  // namespace ShopUI
