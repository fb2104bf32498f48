// Icon generators along x, one render per knife when its icon is first shown, and the
// element scaler's sizes.
#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/IconGenerationManager.h"
#include "game/shop/IconGenerator.h"
#include "game/shop/UIElementScaler.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

// Checks that shop icons are drawn only when they are needed, and how large a scaled element
// becomes. The manager makes one generator per product and gives each item its render target
// straight away, but the picture is drawn later, in the frame where an image first shows that
// target. The test counts the passes of the last frame that have a target, so each count belongs
// to the frame run just before it. The size test calls a static function and needs no scene.
TEST_F(ShopFixture, GeneratorsStandTwentyApartBelowTheCourseAndRenderOnceWhenFirstShown) {
  engine::Renderer renderer;
  static const engine::Prefab model{"Test/Model", [] { return engine::GameObject::Create("Model"); }};
  static const engine::Prefab generator{
      "Test/IconGenerator", [] {
        auto* root = engine::GameObject::Create("IconGenerator");
        auto* spawner = engine::GameObject::Create("spawner", &root->transform());
        auto* cam = engine::GameObject::Create("cam", &root->transform())->AddComponent<engine::Camera>();
        // The icon camera starts disabled, because the counts below expect no icon pass until an
        // icon is shown.
        cam->SetEnabled(false);
        auto* g = root->AddComponent<ShopUI::IconGenerator>();
        g->renderCam = cam;
        g->objectSpawner = &spawner->transform();
        return root;
      }};
  ShopUI::PageScriptableObject* page = Page(3);
  for (ShopUI::ShopItem& i : page->myItems) i.item = &model;
  auto* manager = engine::GameObject::Create("IconGenerators")->AddComponent<ShopUI::IconGenerationManager>();
  manager->iconGenerator = &generator;
  std::vector<ShopUI::IProduct*> products;
  // These point to the page's own items, which is how the new render targets can be read back from
  // the page afterwards.
  for (ShopUI::ShopItem& i : page->myItems) products.push_back(&i);
  std::vector<ShopUI::IconGenerator*> made = manager->SetUpIconGenerators(products);
  // Stops the test here on a wrong count, since the loop below indexes the result.
  ASSERT_EQ(made.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const engine::Vector3 p = made[i]->transform().position();
    EXPECT_FLOAT_EQ(p.x, 20.0f * i);
    EXPECT_FLOAT_EQ(p.y, -100);
    ASSERT_TRUE(page->myItems[i].myIcon()) << i;
    EXPECT_EQ(page->myItems[i].myIcon()->width(), 512);
    EXPECT_TRUE(page->myItems[i].myIcon()->isRenderTarget());
  }
  // Reads the renderer's last frame when called, so it must be called again after each frame.
  auto iconPasses = [&renderer] {
    int n = 0;
    for (const auto& pass : renderer.lastFrame().passes) n += pass.target ? 1 : 0;
    return n;
  };
  rt->Frame(1 / 60.f);
  EXPECT_EQ(iconPasses(), 0);  // nothing shows an icon yet
  EXPECT_FALSE(made[1]->gameObject().activeSelf());
  // The second knife's icon appears on a canvas: its picture is made in that very frame.
  engine::Screen::SetSize(1080, 1920);
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* shown = engine::GameObject::Create("Icon", &canvas->transform())->AddComponent<engine::Image>();
  engine::RectTransform::Of(shown->gameObject()).SetSizeDelta({300, 300});
  // Sharing the second item's target with an image is the only signal given; nothing calls the
  // generator directly.
  shown->SetTexture(page->myItems[1].myIcon());
  rt->Frame(1 / 60.f);
  ASSERT_EQ(iconPasses(), 1);
  for (const auto& pass : renderer.lastFrame().passes)
    if (pass.target) {
      EXPECT_EQ(pass.target, page->myItems[1].myIcon().get());
    }
  rt->Frame(1 / 60.f);
  EXPECT_EQ(iconPasses(), 0);  // rendered once, then the generator hides again
  EXPECT_FALSE(made[1]->gameObject().activeSelf());
  EXPECT_FALSE(made[0]->gameObject().activeSelf());
  // Not a plain getter: a second call on the same generator gives the next name.
  EXPECT_EQ(made[0]->OurTempSquareImageLocation(), "50.png");
  EXPECT_EQ(made[0]->OurTempSquareImageLocation(), "51.png");
}

TEST(UIElementScaler, KeepsTheElementAShareOfTheScreen) {
  struct Case {
    const char* name;
    float W, H, p, clamp, rX, rY;
    float expectW, expectH;
  };
  // Width is side * p * rX and height is side * p * rY, with the shorter screen side. In the first
  // case 1080 * 0.5 * 2 = 1080 is cut to 1080 * 0.8 = 864, while the height keeps 1080 * 0.5 * 0.5
  // = 270. In landscape the limit still comes from the screen width, 1920 * 0.8 = 1536, so 1080
  // passes uncut.
  const Case cases[] = {
      {"portrait, clamped width keeps its height", 1080, 1920, 0.5f, 0.8f, 2, 0.5f, 864, 270},
      {"portrait, unclamped", 1080, 1920, 0.3f, 0.8f, 2, 0.5f, 648, 162},
      {"landscape uses the height", 1920, 1080, 0.5f, 0.8f, 2, 0.5f, 1080, 270},
  };
  for (const Case& c : cases) {
    const engine::Vector2 s = ShopUI::UIElementScaler::SizeFor(c.W, c.H, c.p, c.clamp, c.rX, c.rY);
    EXPECT_FLOAT_EQ(s.x, c.expectW) << c.name;
    EXPECT_FLOAT_EQ(s.y, c.expectH) << c.name;
  }
}

}  // namespace
}  // namespace shop_test
