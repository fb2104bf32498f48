#include "game/shop/IconGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/shop/IProduct.h"

namespace ShopUI {

namespace {
void SetLayerDeep(engine::GameObject& go, int layer) {
  go.SetLayer(layer);
  for (engine::Transform* c : go.transform().children()) SetLayerDeep(c->gameObject(), layer);
}
}  // namespace

void IconGenerator::Awake() {
  if (!renderCam)
    engine::Debug::LogError("IconGenerator on '" + gameObject().name() + "': renderCam is not set");
  if (!objectSpawner)
    engine::Debug::LogError("IconGenerator on '" + gameObject().name() + "': objectSpawner is not set");
}

void IconGenerator::Initialize(IProduct* prodct) {
  product = prodct;
  engine::Debug::Log("Created with constructor and product");
  if (!product || !objectSpawner) return;
  if (const engine::Prefab* model = product->myGameObject()) {
    engine::GameObject* made =
        engine::Instantiate(*model, objectSpawner->position(), objectSpawner->rotation(), objectSpawner);
    // Named apart from the knife in play, which tools find by its model's name.
    made->SetName("IconModel " + std::to_string(product->item_ID()));
    SetLayerDeep(*made, iconLayer);
    made->SetActive(true);
  }
  const auto rotPos = product->GetMyRotPos();
  objectSpawner->SetLocalEulerAngles(rotPos[1]);
  objectSpawner->SetLocalPosition(rotPos[0]);
  MakeSquarePngFromOurVirtualThingy();
}

void IconGenerator::MakeSquarePngFromOurVirtualThingy() {
  if (!renderCam || !product) return;
  auto target = std::make_shared<engine::RenderTexture>(kSize, kSize);
  renderCam->targetTexture = target;
  renderCam->cullingMask = 1u << iconLayer;
  product->SetmyIcon(target);
  // The picture is made in the first frame that shows the icon: most knives are not seen
  // in a session, and 36 renders at once held the game scene's first frame.
  gameObject().SetActive(false);
  engine::Ref<IconGenerator> self(this);
  target->RenderOnFirstDraw([self] {
    if (!self) return;
    self->gameObject().SetActive(true);
    self->renderCam->SetEnabled(true);
    self->StartCoroutine(self->RenderOnce());
  });
}

engine::Routine IconGenerator::RenderOnce() {
  // The frame's render happens before end-of-frame routines resume.
  co_await engine::WaitForEndOfFrame{};
  gameObject().SetActive(false);
}

std::string IconGenerator::OurTempSquareImageLocation() { return "5" + std::to_string(counter++) + ".png"; }

std::shared_ptr<engine::Texture> IconGenerator::ToTexture2D(const engine::RenderTexture& rTex) const {
  auto out = std::make_shared<engine::Texture>(rTex.width(), rTex.height());
  if (rTex.hasCpuPixels()) out->Blit(0, 0, rTex.width(), rTex.height(), rTex.pixels().data());
  return out;
}

}  // namespace ShopUI
