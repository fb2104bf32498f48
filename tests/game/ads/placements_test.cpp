/*
 * Checks the placement table against what the game does with it. The first test drives the callers
 * themselves while the channel declines every stage, and compares the journal's open calls with
 * each row's stageControl flag; the second reads the table alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/SdkSimulator.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/flow/RestartButton.h"
#include "game/knife/BigWeapon.h"

namespace {

engine::sdk::SdkSimulator& Sim() { return engine::sdk::Sdk::Simulator(); }

int Opens(const std::string& placement) {
  int n = 0;
  for (const auto& e : Sim().journal().Calls("open"))
    if (e.value("placement", "") == placement) ++n;
  return n;
}

// Every interstitial the game opens, through the caller that opens it, with the channel
// declining every level: a stage-controlled one stays shut, the others open. Add a row for
// each new caller.
TEST(AdPlacements, EveryInterstitialOfTheGameFollowsThePlacementTable) {
  struct Case {
    const char* placement;
    std::function<void(NativeAdManger&)> open;
  };
  const Case cases[] = {
      {"restart_game",
       [](NativeAdManger&) {
         engine::GameObject::Create("RestartButton")->AddComponent<RestartButton>()->OnButtonClicked();
       }},
      {"game_fail",
       [](NativeAdManger&) {
         engine::GameObject::Create("BigWeapon")->AddComponent<BigWeapon>()->OnOpen(nullptr);
       }},
      {"exit_game", [](NativeAdManger& ads) { ads.OnBackKey(); }},
  };
  for (const Case& c : cases) {
    // Each case gets a new scene. The reset comes before SetStageAllowed, which it would otherwise
    // undo.
    Sim().Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::Runtime rt;
    engine::sdk::SdkSystem sdk{rt};
    auto* ads = engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
    Sim().SetStageAllowed("*", false);
    const AdPlacements::Placement* row = AdPlacements::Find(c.placement);
    // The row is dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(row && row->kind == AdPlacements::Kind::Interstitial) << c.placement;
    c.open(*ads);
    rt.Frame(1 / 60.f);
    EXPECT_EQ(Opens(c.placement), row->stageControl ? 0 : 1) << c.placement;
    // The state is static and outlives the runtime, so one caller's state must not reach the next
    // case.
    GlobalDate::gameState = GlobalDate::GameState::NONE;
  }
  Sim().Reset();
  engine::PlayerPrefs::DeleteAll();
}

TEST(AdPlacements, OnlyTheExitDialogSkipsTheStageControl) {
  for (const auto& p : AdPlacements::kTable) {
    if (p.kind != AdPlacements::Kind::Interstitial) continue;
    EXPECT_EQ(AdPlacements::StageControl(p.name), std::string(p.name) != "exit_game") << p.name;
  }
  // An unknown name counts as stage-controlled, so a placement left out of the table does not slip
  // past the channel's refusal.
  EXPECT_TRUE(AdPlacements::StageControl("no_such_placement"));
}

}  // namespace
