/*
 * Tests coroutines and delayed calls run by the engine's frame loop. Each test starts work on a
 * Host component, advances time with Run or Frame, and compares the host's log or a call counter
 * with what should have happened by then. Time scale is static, so the fixture puts it back to 1
 * after each test. Run lengths stay clear of the due times, so frame steps do not decide the
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host : Component {
  std::vector<std::string> log;
};

// Waits the same length twice, first in game time and then in real time, and logs after each wait
// so that a test can tell which clock let it go on.
Routine Waits(Host* h, float s) {
  h->log.push_back("begin");
  co_await WaitForSeconds{s};
  h->log.push_back("scaled");
  co_await WaitForSecondsRealtime{s};
  h->log.push_back("real");
}

Routine Child(Host* h) {
  h->log.push_back("child-begin");
  co_await NextFrame{};
  h->log.push_back("child-end");
}

Routine Parent(Host* h) {
  h->log.push_back("parent-begin");
  co_await Child(h);
  h->log.push_back("parent-end");
}

class RoutineTest : public ::testing::Test {
 protected:
  void TearDown() override { Time::SetTimeScale(1); }
  // Members are built in declaration order, so the runtime exists before host's object is created.
  Runtime rt;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUpToFirstWait) {
  host->StartCoroutine(Waits(host, 1.0f));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledWaitHeldByTimeScaleZeroRealtimeWaitIsNot) {
  host->StartCoroutine(Waits(host, 0.5f));
  Time::SetTimeScale(0);
  rt.Run(2.0f);
  // Two real seconds at scale 0 add no game time, so the 0.5 second wait has not moved.
  EXPECT_EQ(host->log.size(), 1u);
  Time::SetTimeScale(1);
  rt.Run(0.55f);
  // The scaled wait ends about 0.5 into this run, which leaves the real-time wait some 0.05 of its
  // 0.5 seconds, so "real" is not logged yet.
  ASSERT_EQ(host->log.size(), 2u);
  Time::SetTimeScale(0);
  rt.Run(0.55f);
  EXPECT_EQ(host->log.back(), "real");
}

TEST_F(RoutineTest, ChildRoutineRunsToEndBeforeParentResumes) {
  host->StartCoroutine(Parent(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent-begin", "child-begin"}));
  rt.Frame(1 / 60.f);
  // One frame is enough for both: the parent resumes in the same frame in which its child ends,
  // without a frame's delay.
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingComponentDoesNot) {
  host->StartCoroutine(Waits(host, 0.1f));
  host->SetEnabled(false);
  rt.Run(0.15f);
  EXPECT_EQ(host->log.size(), 2u);
  host->SetEnabled(true);
  host->gameObject().SetActive(false);
  // Switching the object back on does not revive the routine: the real-time wait that was pending
  // is gone and the log stays at two entries.
  host->gameObject().SetActive(true);
  rt.Run(0.5f);
  EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
  // Values arrive as parameters because these are copied into the coroutine's own frame, whereas
  // captures would stay in the lambda object.
  auto body = [](Host* h) -> Routine {
    h->gameObject().SetActive(false);
    h->log.push_back("after-deactivate");
    co_await NextFrame{};
    h->log.push_back("never");
  };
  host->StartCoroutine(body(host));
  rt.Run(0.2f);
  EXPECT_EQ(host->log, (std::vector<std::string>{"after-deactivate"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectDoesNothing) {
  host->gameObject().SetActive(false);
  // The returned handle tests false. The log stays empty too, so calling Waits merely creates the
  // routine and its body first runs inside StartCoroutine.
  EXPECT_FALSE(host->StartCoroutine(Waits(host, 0)));
  EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, WaitUntilAndFixedUpdate) {
  bool flag = false;
  auto body = [](Host* h, bool* f) -> Routine {
    co_await WaitUntil{[f] { return *f; }};
    h->log.push_back("until");
    co_await WaitForFixedUpdate{};
    h->log.push_back("fixed");
  };
  host->StartCoroutine(body(host, &flag));
  rt.Run(0.1f);
  EXPECT_TRUE(host->log.empty());
  flag = true;
  rt.Frame(1 / 60.f);
  EXPECT_EQ(host->log, (std::vector<std::string>{"until"}));
  Time::SetTimeScale(0);
  rt.Run(0.1f);
  // Fixed steps follow game time, so at scale 0 none occurs and the routine stays parked.
  EXPECT_EQ(host->log.size(), 1u);
  Time::SetTimeScale(1);
  rt.Run(0.05f);
  EXPECT_EQ(host->log.back(), "fixed");
}

TEST_F(RoutineTest, PredicateOwningStateIsReleasedExactlyOnce) {
  auto counter = std::make_shared<int>(0);
  auto body = [](std::shared_ptr<int> c) -> Routine {
    auto reached = [c] { return *c >= 3; };
    co_await WaitUntil{reached};
    co_await WaitForSeconds{0.05f};
  };
  host->StartCoroutine(body(counter));
  for (int i = 0; i < 3; ++i) {
    ++*counter;
    rt.Frame(1 / 60.f);
  }
  // The counter is already 3, so this second routine's condition holds from the start. The first
  // one is in its timed wait or past it when the owner is destroyed.
  host->StartCoroutine(body(counter));
  Destroy(&host->gameObject());
  rt.Run(0.2f);
  // The test's own pointer must be the last one. A leaked frame or predicate copy would leave the
  // count above 1.
  EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(RoutineTest, StopCoroutineByHandle) {
  const Coroutine c = host->StartCoroutine(Waits(host, 0.1f));
  host->StopCoroutine(c);
  rt.Run(0.5f);
  EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(RoutineTest, DestroyedOwnerFreesRoutineFrames) {
  // The parent is suspended inside its child, so two nested frames have to be released.
  host->StartCoroutine(Parent(host));
  Destroy(&host->gameObject());
  rt.Run(0.1f);  // the sanitizer build checks nothing leaks or is touched after free
  EXPECT_TRUE(rt.objects().empty());
}

struct InvokeCase {
  float timeScale;
  float delay;
  float run;
  int expected;
};

// Uses WithParamInterface because TestWithParam would bring in a second ::testing::Test base
// beside the one from RoutineTest.
class InvokeTest : public RoutineTest, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeTest, DelayedCallsFollowGameTime) {
  const InvokeCase c = GetParam();
  int calls = 0;
  Time::SetTimeScale(c.timeScale);
  host->Invoke("Go", c.delay, [&] { ++calls; });
  rt.Run(c.run);
  EXPECT_EQ(calls, c.expected);
}

// Delays count game time: at scale 2, 0.3 real seconds make 0.6, past the 0.5 delay, while at
// scale 0 even 5 seconds make none. A delay of 0 still fires once within the short run.
INSTANTIATE_TEST_SUITE_P(Scales, InvokeTest,
                         ::testing::Values(InvokeCase{1, 0.5f, 0.4f, 0}, InvokeCase{1, 0.5f, 0.6f, 1},
                                           InvokeCase{0, 0.5f, 5.0f, 0}, InvokeCase{2, 0.5f, 0.3f, 1},
                                           InvokeCase{1, 0.0f, 0.02f, 1}));

TEST_F(RoutineTest, LaterInvokeWithSameNameReschedules) {
  int calls = 0;
  host->Invoke("Go", 0.5f, [&] { ++calls; });
  rt.Run(0.3f);
  // Replaces the pending call and restarts the delay: the old one was due at 0.5, the new one at
  // 0.8. So nothing has fired at 0.6, and by 0.9 the count is 10, which shows that the second
  // callback ran.
  host->Invoke("Go", 0.5f, [&] { calls += 10; });
  rt.Run(0.3f);
  EXPECT_EQ(calls, 0);
  rt.Run(0.3f);
  EXPECT_EQ(calls, 10);
  host->Invoke("Go", 0.1f, [&] { ++calls; });
  host->CancelInvoke("Go");
  rt.Run(0.3f);
  EXPECT_EQ(calls, 10);
}

TEST_F(RoutineTest, InvokeRepeating) {
  int calls = 0;
  host->InvokeRepeating("Tick", 0.1f, 0.2f, [&] { ++calls; });
  rt.Run(0.55f);  // 0.1, 0.3, 0.5
  EXPECT_EQ(calls, 3);
}

}  // namespace
