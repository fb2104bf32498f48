/*
 * Plays simulated ads through an on-screen overlay and checks which result the caller receives.
 * Opening an ad on the simulator hands it to the overlay, which holds the input until a tap, the
 * back key or running time ends the ad; the result then reaches the callback, which appends it to
 * a list. The simulator and the input are shared singletons, so the fixture resets both around
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdk/OverlayAdPresenter.h"
#include "engine/sdk/SdkSimulator.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() : input(rt), sdk(rt) {
    Screen::SetSize(1080, 1920);
    Input::Instance().Reset();
    Sdk::Simulator().Reset();
    rt.AddSystem(&overlay);
    Sdk::Simulator().SetPresenter(&overlay);
  }
  ~OverlayTest() override {
    // The simulator outlives this fixture, so it must let go of the overlay before that member is
    // destroyed.
    Sdk::Simulator().SetPresenter(nullptr);
    rt.RemoveSystem(&overlay);
    Sdk::Simulator().Reset();
    Input::Instance().Reset();
  }
  // Takes fractions of the screen, not pixels. The frame between press and release lets the
  // running systems see the press.
  void Tap(float x, float y) {
    Input::Instance().PointerDown(x, y);
    rt.Frame(1 / 60.f);
    Input::Instance().PointerUp();
    rt.Frame(1 / 60.f);
  }
  // CloseBox answers in pixels with a corner and a size; half the size reaches the centre, and the
  // divisions turn it into fractions.
  void TapClose() {
    float x, y, size;
    OverlayAdPresenter::CloseBox(1080, 1920, x, y, size);
    Tap((x + size / 2) / 1080, (y + size / 2) / 1920);
  }

  Runtime rt;
  InputSystem input;
  SdkSystem sdk;
  OverlayAdPresenter overlay;
  std::vector<AdResult> got;
  AdCallback cb = [this](AdResult r, const AdParam&) { got.push_back(r); };
};

TEST_F(OverlayTest, ClosedEarlyFailsAndGameSeesNoTaps) {
  int gameDowns = 0;
  auto sub = Input::Instance().onFingerDown.Subscribe([&](const Finger&) { ++gameDowns; });
  Sdk::Simulator().OpenAd("sign_mfzs", cb);
  EXPECT_TRUE(overlay.Showing());
  Tap(0.5f, 0.5f);  // not on the close box: nothing
  EXPECT_TRUE(overlay.Showing());
  TapClose();
  EXPECT_FALSE(overlay.Showing());
  rt.Frame(1 / 60.f);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], AdResult::Failed);
  EXPECT_EQ(gameDowns, 0);
  Tap(0.5f, 0.5f);
  EXPECT_EQ(gameDowns, 1) << "input returns to the game after the ad";
}

TEST_F(OverlayTest, WatchedToTheEndSucceeds) {
  Sdk::Simulator().OpenAd("sign_mfzs", cb);
  // The extra 0.1 s carries the run past the ad's full length.
  rt.Run(overlay.rewardedSeconds + 0.1f);
  EXPECT_TRUE(overlay.Showing()) << "a rewarded video waits for the player's tap";
  Tap(0.5f, 0.5f);
  rt.Frame(1 / 60.f);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], AdResult::Success);
}

TEST_F(OverlayTest, InterstitialEndsByItselfAndAdsQueue) {
  Sdk::Simulator().OpenAd("level_win", cb);
  Sdk::Simulator().OpenAd("pause", cb);
  rt.Run(overlay.interstitialSeconds + 0.1f);
  rt.Frame(1 / 60.f);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(overlay.Showing());
  Input::Instance().Back();  // the back key closes the second one early
  rt.Frame(1 / 60.f);
  rt.Frame(1 / 60.f);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], AdResult::Failed);
  EXPECT_FALSE(Input::Instance().Captured());
}

}  // namespace
