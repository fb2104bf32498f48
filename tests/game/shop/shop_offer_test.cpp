// The knife-for-a-video offer: its candidates, when it opens, what a completed video
// gives, and that the level start runs once, 0.3 s after closing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/shop/UnlockWeaponOnAD.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

// Runs the offer against the simulated ad SDK, which the tests steer before opening the offer and
// read back through its journal afterwards. The simulator is shared between tests, so it is reset
// before each one and again after it.
class OfferTest : public ShopFixture {
 protected:
  OfferTest() {
    sim().Reset();
    sdk = std::make_unique<engine::sdk::SdkSystem>(*rt);
    engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
    // Two pages of four make knives 0 to 7, with ids running on from one page to the next; the
    // candidate lists below count on that.
    Page(4);
    Page(4);
    sd = MakeShop();
    // Holds back the enabling of the new components until the constructor ends, when the offer has
    // its canvas, data and buttons.
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("UnlockWeaponOnAD");
    canvas = go->AddComponent<engine::Canvas>();
    offer = go->AddComponent<ShopUI::UnlockWeaponOnAD>();
    offer->_canvas = canvas;
    offer->_shopData = sd;
    offer->_unlockedItems = unlocked;
    offer->btnGet = engine::GameObject::Create("btnGet", &go->transform())->AddComponent<engine::Button>();
    offer->btnNoThank =
        engine::GameObject::Create("btnNoThank", &go->transform())->AddComponent<engine::Button>();
    canvas->SetEnabled(false);
  }
  // The SDK system was built on the runtime owned by the base class, so it is dropped here, while
  // that runtime still exists and before the simulator is reset.
  ~OfferTest() override {
    sdk.reset();
    sim().Reset();
  }
  static engine::sdk::SdkSimulator& sim() { return engine::sdk::Sdk::Simulator(); }
  // An entry with no placement reads as an empty string and is not counted.
  int Opens(const char* placement) {
    int n = 0;
    for (const auto& e : sim().journal().Calls("open"))
      if (e.value("placement", "") == placement) ++n;
    return n;
  }
  std::vector<int> CandidateIds() {
    std::vector<int> ids;
    for (ShopUI::ShopItem* i : offer->GetLockWeapon()) ids.push_back(i->ID);
    return ids;
  }
  std::unique_ptr<engine::sdk::SdkSystem> sdk;
  ShopUI::ShopData* sd = nullptr;
  engine::Canvas* canvas = nullptr;
  ShopUI::UnlockWeaponOnAD* offer = nullptr;
};

TEST_F(OfferTest, KnivesZeroAndThreeAndSavedOnesAreNeverOffered) {
  unlocked->UnlockedItems = {5};
  EXPECT_EQ(CandidateIds(), (std::vector<int>{1, 2, 4, 6, 7}));
  // Knives 0 and 3 are barred and the other six are now saved, so none of the eight is left to
  // offer.
  unlocked->UnlockedItems = {1, 2, 4, 5, 6, 7};
  int started = 0;
  offer->OnOpen([&started] { ++started; });
  EXPECT_EQ(started, 1);  // nothing to offer: the level starts at once
  EXPECT_FALSE(offer->IsOpen());
}

TEST_F(OfferTest, WithoutAReadyVideoTheLevelStartsAtOnce) {
  sim().SetReady("skin_mfzs", false);
  int started = 0;
  offer->OnOpen([&started] { ++started; });
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(offer->IsOpen());
  EXPECT_EQ(Opens("game_fail"), 0);
}

TEST_F(OfferTest, ACompletedVideoGivesTheOfferedKnifeAndTheStartFollowsOnce) {
  int started = 0;
  offer->OnOpen([&started] { ++started; });
  ASSERT_TRUE(offer->IsOpen());
  EXPECT_EQ(Opens("game_fail"), 1);
  const int offered = offer->curUnlockId;
  EXPECT_NE(offered, 0);
  EXPECT_NE(offered, 3);
  offer->btnGet->Press();
  EXPECT_EQ(Opens("skin_mfzs"), 1);
  // Long enough for the video's result to arrive and close the offer, but shorter than the 0.3 s
  // delay, so the start must still be pending.
  rt->Run(0.1f);
  EXPECT_FALSE(offer->IsOpen());
  EXPECT_TRUE(sd->GetItemById(offered)->unlocked);
  EXPECT_TRUE(unlocked->Contains(offered));
  EXPECT_EQ(selected->MyValue(), offered);
  EXPECT_EQ(started, 0);
  // 0.4 s have now passed since the press, which covers the delay even if the offer closed at the
  // end of the first 0.1 s.
  rt->Run(0.3f);
  EXPECT_EQ(started, 1);
  offer->btnNoThank->Press();  // a closed offer's buttons do nothing
  rt->Run(0.5f);
  EXPECT_EQ(started, 1);
}

TEST_F(OfferTest, AnUnfinishedVideoLeavesTheOfferOpenAndDecliningStartsTheLevel) {
  // A failed video must neither unlock the knife nor start the level. The final count of 1 covers
  // both halves, since a start after the failure would be counted as well.
  sim().SetResult("skin_mfzs", engine::sdk::AdResult::Failed);
  int started = 0;
  offer->OnOpen([&started] { ++started; });
  offer->btnGet->Press();
  rt->Run(0.5f);
  EXPECT_TRUE(offer->IsOpen());
  EXPECT_FALSE(sd->GetItemById(offer->curUnlockId)->unlocked);
  offer->btnNoThank->Press();
  rt->Run(0.5f);
  EXPECT_FALSE(offer->IsOpen());
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace shop_test
