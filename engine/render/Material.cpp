/*
 * Makes a shared material with the given colour and name.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(Color c, std::string name) {
  auto m = std::make_shared<Material>(c);
  m->SetName(std::move(name));
  return m;
}

}  // namespace engine
