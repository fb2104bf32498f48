#pragma once
// Renders one knife's model with its own camera into a 512 x 512 render texture, once,
// in the first frame that draws it, and gives that texture to the product as its icon at
// once; the generator is hidden but for that frame.
// The camera draws only `iconLayer`, where the model is put.
//
// Editor wiring: renderCam, objectSpawner, iconLayer.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace engine

namespace ShopUI {

class IProduct;

class IconGenerator : public engine::Component {
 public:
  static constexpr int kSize = 512;

  engine::Camera* renderCam = nullptr;
  engine::Transform* objectSpawner = nullptr;
  int counter = 0;
  IProduct* product = nullptr;
  int iconLayer = 31;

  void Awake() override;
  void Initialize(IProduct* prodct);
  void TakeSnapShot() { MakeSquarePngFromOurVirtualThingy(); }
  void MakeSquarePngFromOurVirtualThingy();
  std::string OurTempSquareImageLocation();
  // A plain texture with the render texture's pixels as the CPU holds them.
  std::shared_ptr<engine::Texture> ToTexture2D(const engine::RenderTexture& rTex) const;

 private:
  engine::Routine RenderOnce();
};

}  // namespace ShopUI
