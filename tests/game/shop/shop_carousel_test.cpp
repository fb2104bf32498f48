// The weapon carousel: the item nearest the control comes into view, a swipe moves only
// past its threshold, and a change pops the big picture and gates the select button.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/WeaponSettings.h"
#include "game/shop/ShopItemsHandler.h"
#include "game/shop/SlideItemsHandler.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

// Checks how the carousel picks the item in view and how the shop reacts to that pick. The slider
// writes the index of the nearest item into the shared selected value, and the items handler
// listens to that value to update the big picture and the select button. Slider tests call the
// methods directly without running frames; the handler test needs a frame first and then time for
// the picture to grow back.
class CarouselTest : public ShopFixture {
 protected:
  // A control at x = `at` over three items at x = 0, 500, 1000.
  ShopUI::SlideItemsHandler* Slider(float at) {
    engine::Runtime::BuildScope scope;
    auto* control = engine::GameObject::Create("Slide");
    control->transform().SetPosition({at, 0, 0});
    holder_ = engine::GameObject::Create("Items");
    for (int i = 0; i < 3; ++i)
      engine::GameObject::Create("Item", &holder_->transform())->transform().SetPosition({500.0f * i, 0, 0});
    auto* s = control->AddComponent<ShopUI::SlideItemsHandler>();
    s->itemsHolder = &holder_->transform();
    s->inShopSelectedWeapon = selected;
    s->distanceTrasshold = 20;
    return s;
  }
  engine::GameObject* holder_ = nullptr;
};

// At 240 the distances to items 0 and 1 are 240 and 260, so 0 wins; at 250 both are 250 and the
// earlier stays. The target position shifts the holder back by one spacing per index, so item 2
// gives offset - 1000.
TEST_F(CarouselTest, TheNearestItemComesIntoViewTiesKeepTheEarlier) {
  struct Case {
    float at;
    int expect;
  };
  const Case cases[] = {{-100, 0}, {240, 0}, {250, 0}, {260, 1}, {900, 2}};
  for (const Case& c : cases) {
    ShopUI::SlideItemsHandler* s = Slider(c.at);
    // No item has index -1, so a result of 0 still differs from the stored one.
    s->currentClosest = -1;
    s->CalculateClosestPointToMiddle();
    EXPECT_EQ(s->closest, c.expect) << c.at;
    EXPECT_EQ(selected->MyValue(), c.expect) << c.at;
    EXPECT_FLOAT_EQ(s->spacingg, 500) << c.at;
    EXPECT_FLOAT_EQ(s->lerpToThisPosition.x, s->offset - 500.0f * c.expect) << c.at;
  }
}

// Each delta of 5 counts 10 towards the threshold of 20. After three updates the finger has
// travelled, but the holder stands at only 10: travel made before the threshold is not made up
// later. Lifting the finger clears the count, so the next swipe starts from zero.
TEST_F(CarouselTest, ASwipeMovesTheItemsOnlyPastItsThreshold) {
  ShopUI::SlideItemsHandler* s = Slider(0);
  engine::Finger f;
  f.scaledDelta = {5, 0};
  s->OnFingerUpdate(f);  // 10 so far
  EXPECT_FLOAT_EQ(holder_->transform().localPosition().x, 0);
  s->OnFingerUpdate(f);
  s->OnFingerUpdate(f);  // 30: past 20
  EXPECT_FLOAT_EQ(holder_->transform().localPosition().x, 10);
  s->OnFingerUp(f);
  EXPECT_FLOAT_EQ(s->distanceCounter, 0);
}

TEST_F(CarouselTest, AChangePopsThePictureAndGatesTheSelectButton) {
  auto* owned = Make<WeaponSettings>("Owned");
  owned->unlocked = true;
  auto* locked = Make<WeaponSettings>("Locked");
  auto* chosen = Make<DataSystem::IntValue>("SelectedWeapon");
  ShopUI::ShopItemsHandler* h;
  {
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("Carousel");
    h = go->AddComponent<ShopUI::ShopItemsHandler>();
    h->existingWeapons = {owned, locked};
    h->inShopSelectedItem = selected;
    h->selectedWeapon = chosen;
    h->bigWeaponSpriteHolder =
        engine::GameObject::Create("big", &go->transform())->AddComponent<engine::Image>();
    h->selectButton = engine::GameObject::Create("select", &go->transform())->AddComponent<engine::Button>();
  }
  rt->Frame(1 / 60.f);
  // No frame runs between this write and the checks, so the shrink to 0.5 and the button state
  // must follow from the value change itself. Index 1 is the locked weapon.
  selected->SetMyValue(1);
  EXPECT_FLOAT_EQ(h->bigWeaponSpriteHolder->transform().localScale().x, 0.5f);
  EXPECT_FALSE(h->selectButton->interactable());
  rt->Run(0.4f);
  EXPECT_FLOAT_EQ(h->bigWeaponSpriteHolder->transform().localScale().x, 1);
  selected->SetMyValue(0);
  EXPECT_TRUE(h->selectButton->interactable());
  h->SelectWeapon();
  EXPECT_EQ(chosen->MyValue(), 0);
}

}  // namespace
}  // namespace shop_test
