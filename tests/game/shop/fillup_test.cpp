// The knife fill-up display: shares per level, the unlock when full, the last knife, and
// the picture of the selected knife.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GlobalEventHolder.h"
#include "game/flow/KnifeMaskFIllUpUIHandler.h"
#include "game/flow/ProgressionUnlockPictureProvider.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

// Drives the knife fill-up display against a populated shop and checks what it leaves in the
// shared value assets. A display divides the earned share by the number of levels, adds the result
// to the stored progress and, when the bar is full, unlocks and selects the knife. Display, shop
// and test meet only in those values and events, so a fill test makes the shop, sets the values,
// builds the display and then runs frames. The last test covers the picture of the selected knife
// separately.
class FillUpTest : public ShopFixture {
 protected:
  FillUpTest() {
    levels = Make<DataSystem::IntValue>("MaxFillLevelsToUnlock");
    progress = Make<DataSystem::FloatValue>("KnifeTotlUnlockProgress");
    share = Make<DataSystem::FloatValue>("CurrentFIllUpPercentage");
    allUnlocked = Make<DataSystem::BoolValue>("AllItemsUnlocked");
    knifeUnlocked = Make<DataSystem::GameEvent>("ProgressionKnifeUnlocked");
    // This local hides the fixture's selection holder of the same name. Neither Display() nor
    // MakeShop() is handed knifeUnlocked, so the raise that the tests count has to come through
    // this object.
    auto* holder =
        engine::GameObject::Create("GlobalEventHolder")->AddComponent<DataSystem::GlobalEventHolder>();
    holder->ProgressionKnifeUnlocked = knifeUnlocked;
    holder->OnShopRefresh = refresh;
  }
  KnifeMaskFIllUpUIHandler* Display() {
    // The references are filled in before the scope closes and before a frame runs, so the display
    // starts with its wiring complete.
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("KnifeFillUp");
    auto* d = go->AddComponent<KnifeMaskFIllUpUIHandler>();
    d->fillUpImage = engine::GameObject::Create("fill", &go->transform())->AddComponent<engine::Image>();
    d->percentageTextKnifeFIll =
        engine::GameObject::Create("label", &go->transform())->AddComponent<engine::PackageText>();
    d->knifeMask = engine::GameObject::Create("mask", &go->transform())->AddComponent<engine::Mask>();
    d->knifeMask->showMaskGraphic = false;
    d->fillUpTime = 1;
    d->maxFillLevelsToUnlock = levels;
    d->knifeTotlUnlockProgress = progress;
    d->currentFIllUpPercentage = share;
    d->unlockedKnife = progressKnife;
    d->selectedItemBlade = selected;
    d->allItemsUnlocked = allUnlocked;
    d->loadGameSceneWhenAllUnlocked = false;
    d->OnUnlocked.AddPersistent([this] { ++unlocks; });
    return d;
  }
  DataSystem::IntValue* levels = nullptr;
  DataSystem::FloatValue* progress = nullptr;
  DataSystem::FloatValue* share = nullptr;
  DataSystem::BoolValue* allUnlocked = nullptr;
  DataSystem::GameEvent* knifeUnlocked = nullptr;
  int unlocks = 0;
};

// The sum is progress + share / levels: 0.5 with half a share over 5 levels gives 0.5 + 0.5 / 5 =
// 0.6, and 2/3 with a full share over 3 levels reaches 1. At 1 the stored progress returns to 0,
// while the label still reads 100 % for the bar just filled.
TEST_F(FillUpTest, ASharePerLevelFillsTheKnifeAndTheNextStartsEmpty) {
  struct Case {
    const char* name;
    int M;
    float p0, c0;
    float expectProgress;
    std::string expectLabel;
    bool expectUnlock;
  };
  const Case cases[] = {
      {"M 5, 0.8 and a full share", 5, 0.8f, 1, 0, "100 %", true},
      {"M 5, 0.5 and half a share", 5, 0.5f, 0.5f, 0.6f, "60 %", false},
      {"M 3, two thirds and a full share", 3, 2 / 3.0f, 1, 0, "100 %", true},
      {"M 3, nothing earned", 3, 0.2f, 0, 0.2f, "20 %", false},
  };
  // Ids run from 0 to 5, so knife 2 is not the last one and the counter can move on to 3 after the
  // unlock.
  Page(6);
  ShopUI::ShopData* sd = MakeShop();
  for (const Case& c : cases) {
    levels->SetMyValue(c.M);
    progress->SetMyValue(c.p0);
    share->SetMyValue(c.c0);
    progressKnife->SetMyValue(2);
    selected->SetMyValue(0);
    unlocks = 0;
    int raised = 0;
    auto token = knifeUnlocked->OnRaiseEmpty.Add([&raised] { ++raised; });
    KnifeMaskFIllUpUIHandler* d = Display();
    // Longer than the fillUpTime of 1, so the fill has ended before the checks.
    rt->Run(1.2f);
    EXPECT_NEAR(progress->MyValue(), c.expectProgress, 1e-5) << c.name;
    EXPECT_EQ(d->percentageTextKnifeFIll->text(), c.expectLabel) << c.name;
    EXPECT_NEAR(share->MyValue(), 0, 1e-5) << c.name;
    EXPECT_EQ(unlocks, c.expectUnlock ? 1 : 0) << c.name;
    EXPECT_EQ(raised, c.expectUnlock ? 1 : 0) << c.name;
    EXPECT_EQ(sd->GetItemById(2)->unlocked, c.expectUnlock) << c.name;
    EXPECT_EQ(selected->MyValue(), c.expectUnlock ? 2 : 0) << c.name;
    EXPECT_EQ(progressKnife->MyValue(), c.expectUnlock ? 3 : 2) << c.name;
    EXPECT_EQ(d->knifeMask->showMaskGraphic, c.expectUnlock) << c.name;
    // The callback holds a reference to this pass's raised counter, so it must go before that
    // counter leaves scope.
    knifeUnlocked->OnRaiseEmpty.Remove(token);
    engine::DestroyImmediate(&d->gameObject());
    // The shop is shared by the cases, so the knife is locked again; otherwise the second case
    // would find it still owned from the first.
    sd->GetItemById(2)->unlocked = false;
  }
}

// With one level a full share fills the bar at once. Knife 3 has the highest id of four, so the
// counter stays at 3 instead of moving to 4, and a display built afterwards switches its object
// off in its first frame.
TEST_F(FillUpTest, TheLastKnifeRetiresTheDisplay) {
  Page(4);
  MakeShop();
  levels->SetMyValue(1);
  share->SetMyValue(1);
  progressKnife->SetMyValue(3);
  Display();
  rt->Run(1.2f);
  EXPECT_TRUE(allUnlocked->MyValue());
  EXPECT_EQ(progressKnife->MyValue(), 3);
  EXPECT_EQ(unlocks, 1);
  KnifeMaskFIllUpUIHandler* next = Display();
  rt->Frame(1 / 60.f);
  EXPECT_FALSE(next->gameObject().activeSelf());
}

// The extra call comes after one frame, while the one-second fill is still under way, and both
// shares must count: 1/4 + 1/4 = 0.5.
TEST_F(FillUpTest, TheExtraFillAddsAnotherFullShare) {
  Page(4);
  MakeShop();
  levels->SetMyValue(4);
  share->SetMyValue(1);
  KnifeMaskFIllUpUIHandler* d = Display();
  rt->Frame(1 / 60.f);
  d->OnFillUpMorePlyaed();
  rt->Run(1.2f);
  EXPECT_NEAR(progress->MyValue(), 0.5f, 1e-5);
}

TEST_F(ShopFixture, ThePictureShowsTheSelectedKnife) {
  Page(3);
  MakeShop();
  auto picture = std::make_shared<engine::RenderTexture>(8, 8);
  pages[0]->myItems[2].SetmyIcon(picture);
  selected->SetMyValue(2);
  engine::Image* image;
  {
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("Picture");
    image = go->AddComponent<engine::Image>();
    auto* p = go->AddComponent<ProgressionUnlockPictureProvider>();
    p->knifeDisplayImage = image;
    p->selectedShopItemID = selected;
  }
  rt->Frame(1 / 60.f);
  EXPECT_EQ(image->texture(), picture.get());
}

}  // namespace
}  // namespace shop_test
