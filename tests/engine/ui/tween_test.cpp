/*
 * Runs tweens and an animator against simulated time and checks the values they leave on their
 * targets and the callbacks they fire. Each test starts its animations, advances the fixture's
 * Runtime by a number of seconds, then reads the target. The time scale is static, so the fixture
 * puts it back to 1 after each test. Callbacks capture locals by reference, so these must outlive
 * the tween.
 */
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct TweenFixture : ::testing::Test {
  Runtime rt;
  void TearDown() override { Time::SetTimeScale(1); }
};

TEST_F(TweenFixture, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesRun) {
  GameObject* a = GameObject::Create("scaled");
  GameObject* b = GameObject::Create("unscaled");
  Tweens::Scale(a->transform(), {2, 2, 2}, 1).SetEase(Ease::Linear);
  Tweens::Scale(b->transform(), {2, 2, 2}, 1).SetEase(Ease::Linear).SetUpdate(true);
  // Set after both tweens are created, so it must act on tweens already under way.
  Time::SetTimeScale(0);
  rt.Run(0.5f);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 1);
  // Half of a one-second linear tween from 1 to 2; the tolerance allows for time advancing in
  // steps.
  EXPECT_NEAR(b->transform().localScale().x, 1.5f, 0.03f);
  rt.Run(0.6f);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 2);
  Time::SetTimeScale(1);
  // The scaled tween has made no progress so far, so it still needs its whole second.
  rt.Run(1.1f);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 2);
}

TEST_F(TweenFixture, DelayThenStartReadsTheValueThenCompletesOnce) {
  GameObject* go = GameObject::Create("panel");
  RectTransform& r = RectTransform::Of(*go);
  std::vector<std::string> log;
  Tweens::AnchorPosY(r, 100, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .OnStart([&] { log.push_back("start at " + std::to_string(int(r.anchoredPosition().y))); })
      .OnComplete([&] { log.push_back("complete"); });
  rt.Run(0.3f);
  r.SetAnchoredPosition({0, 40});  // moved during the delay: the tween starts from here
  EXPECT_TRUE(log.empty());
  // Now 0.75 s in: 0.5 s of delay and 0.25 s of the tween, halfway from 40 to 100, hence 70.
  rt.Run(0.45f);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "start at 40");
  EXPECT_NEAR(r.anchoredPosition().y, 70, 4);
  // Runs well past the end, so a second completion would show up in the log.
  rt.Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start at 40", "complete"}));
  EXPECT_FLOAT_EQ(r.anchoredPosition().y, 100);
}

TEST_F(TweenFixture, FadeScaleXAndKill) {
  GameObject* go = GameObject::Create("g");
  auto* group = go->AddComponent<CanvasGroup>();
  bool completed = false;
  Tweens::Fade(*group, 0, 0.2f).OnComplete([&] { completed = true; });
  Tweens::ScaleX(go->transform(), 3, 0.2f);
  rt.Run(0.3f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(go->transform().localScale(), (Vector3{3, 1, 1}));

  bool killedComplete = false;
  Tweens::Move(go->transform(), {0, 5, 0}, 10).OnComplete([&] { killedComplete = true; });
  rt.Run(0.1f);
  // Passing true finishes the tween: the target jumps to its end value and OnComplete fires. The
  // count is 1 because the fade and the scale have already ended.
  EXPECT_EQ(Tweens::Kill(*go, true), 1);
  EXPECT_TRUE(killedComplete);
  EXPECT_EQ(go->transform().position(), (Vector3{0, 5, 0}));
}

TEST_F(TweenFixture, ATweenDiesWithItsTarget) {
  GameObject* go = GameObject::Create("doomed");
  bool completed = false;
  Tweens::Scale(go->transform(), {2, 2, 2}, 0.5f).OnComplete([&] { completed = true; });
  rt.Run(0.1f);
  Destroy(go);
  // Runs past the tween's 0.5 s, so it would have completed had it outlived its target.
  rt.Run(1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenRunner::Instance().activeCount(), 0u);
}

TEST_F(TweenFixture, AnimatorPlaysStatesFiresEventsAndEnds) {
  GameObject* go = GameObject::Create("popup");
  auto* anim = go->AddComponent<Animator>();
  std::vector<std::string> log;
  AnimationState pop;
  pop.name = "Pop";
  pop.length = 1;
  pop.scale = [](float t) { return Vector3{1 + t, 1 + t, 1}; };
  pop.events = {{0.5f, [&] { log.push_back("half"); }}};
  anim->AddState(pop);
  anim->onStateEnd.Add([&](const std::string& s) { log.push_back("end " + s); });
  // Starts a quarter of the way in and applies that pose at once, before time advances: 1 + 0.25 =
  // 1.25.
  anim->Play("Pop", 0.25f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.25f);
  // Reaches 0.45, just short of the event at 0.5; the next step reaches 0.55 and crosses it.
  anim->Advance(0.2f);
  EXPECT_TRUE(log.empty());
  anim->Advance(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"half"});
  anim->SetEnabled(false);
  rt.Run(2);
  EXPECT_TRUE(anim->isPlaying());  // disabled: frozen
  anim->SetEnabled(true);
  // Continues from 0.55 and passes the length of 1, so the state ends holding its last pose, 1 + 1
  // = 2, and the event does not repeat.
  rt.Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"half", "end Pop"}));
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2);
  // An unknown name leaves the current state in place.
  anim->Play("Missing");
  EXPECT_EQ(anim->currentState(), "Pop");
}

}  // namespace
