/*
 * Pins down when the engine calls component hooks and when objects really go away. Recorder
 * components append "id.hook" lines to a log that the fixture shares through a global pointer, and
 * the tests step the Runtime frame by frame and compare the log with an exact sequence. Other
 * tests cover references, coroutines, delayed calls, frame systems, game time and component
 * lookup. Many tests clear the log after setup so that only the step of interest is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Set only while a fixture test runs. It is null again by the time the fixture members are
// destroyed, so hooks that run during the Runtime's teardown write nothing.
std::vector<std::string>* gLog = nullptr;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void Note(const char* what) {
    if (gLog) gLog->push_back(id + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // The three per-frame hooks are plain methods without override, unlike the others. A component
  // is ticked because its class declares them, which is what Quiet tests from the other side.
  void FixedUpdate() { Note("FixedUpdate"); }
  void Update() { Note("Update"); }
  void LateUpdate() { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Does not declare Update: must never be ticked.
struct Quiet : Component {};

// A second base ahead of Component puts the component's own pointer at an offset.
struct Listener {
  virtual ~Listener() = default;
  int heard = 7;
};
// Listener comes first, so a pointer to the Component part differs from a pointer to the whole
// object, and lookups have to adjust it.
struct Heard : Listener, Quiet {};
struct Loud : Recorder {
  Loud() : Recorder("loud") {}
};

struct SpawnsInUpdate : Component {
  int frames = 0;
  void Update() {
    // The counter lets only the first Update create an object; otherwise each frame would add one
    // more.
    if (frames++ == 0) GameObject::Create("spawned")->AddComponent<Recorder>("child");
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  // Declared before the Runtime and therefore destroyed after it.
  std::vector<std::string> log;
  Runtime rt;
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInDocumentedOrder) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  // Awake and OnEnable run inside AddComponent on an active object, while Start waits for the next
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  log.clear();
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
  Recorder* r = nullptr;
  {
    Runtime::BuildScope scope;
    r = GameObject::Create("a")->AddComponent<Recorder>("a");
    // The log shows the new id, which proves that Awake ran when the scope closed and not inside
    // AddComponent.
    r->id = "configured";
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationDoesNotAwakeTwice) {
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>("p");
  GameObject::Create("c", &parent->transform())->AddComponent<Recorder>("c");
  rt.Frame(0.02f);
  log.clear();
  // Switching the parent off reaches the child, parent first. While inactive neither gets any
  // frame hook, and switching back on repeats OnEnable but not Awake or Start.
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  log.clear();
  rt.Frame(0.02f);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  GameObject* go = GameObject::Create("a");
  {
    Runtime::BuildScope scope;
    // The build scope holds back OnEnable until the component has been disabled. Without it,
    // AddComponent would already have logged a.OnEnable.
    go->AddComponent<Recorder>("a")->SetEnabled(false);
  }
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
  go->GetComponent<Recorder>()->SetEnabled(true);
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                           "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndRefTurnsNull) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  Ref<GameObject> ref(go);
  rt.Frame(0.02f);
  log.clear();
  // Destroy only schedules the end: the reference still reads as set, and the object gets one more
  // full round of frame hooks before OnDisable and OnDestroy.
  Destroy(go);
  EXPECT_TRUE(ref);
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                           "a.OnDestroy"}));
  EXPECT_FALSE(ref);
}

// Takes references in its teardown: to its parent, whose own teardown comes after, and to
// an object already torn down whose memory is still held.
struct TakesRefs : Component {
  Ref<GameObject>* toParent = nullptr;
  Ref<GameObject>* toDone = nullptr;
  GameObject* done = nullptr;
  void OnDestroy() override {
    // The child is torn down first, so its parent still exists here and can be reached through the
    // transform.
    if (toParent) *toParent = Ref<GameObject>(&transform().parent()->gameObject());
    if (toDone) *toDone = Ref<GameObject>(done);
  }
};

// Alive flags are made when first asked for; one first asked for during a teardown still
// reads null once its object is gone.
TEST_F(LifecycleTest, RefsTakenDuringTeardownReadNull) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  Ref<GameObject> toParent, toDone;
  // The child's teardown takes a reference to the parent, and the parent's later teardown takes
  // one to the child that is already done. Both must read null afterwards.
  child->AddComponent<TakesRefs>()->toParent = &toParent;
  auto* late = parent->AddComponent<TakesRefs>();
  late->toDone = &toDone;
  late->done = child;
  rt.Frame(0.02f);
  Destroy(parent);
  rt.Frame(0.02f);
  EXPECT_FALSE(toParent);
  EXPECT_FALSE(toDone);
  // A reference to a living object must still read as set, so the null results above are not
  // simply what every new reference gives.
  Ref<GameObject> never(GameObject::Create("n"));
  EXPECT_TRUE(never);
}

// Logs when its frame goes away, whether the routine ended or was stopped.
struct FrameGuard {
  std::string id;
  ~FrameGuard() {
    if (gLog) gLog->push_back(id + ".routineFreed");
  }
};

Routine Lingers(std::string id) {
  // The guard lives in the coroutine frame and the loop never ends, so its line is logged only
  // when the engine destroys that frame.
  FrameGuard guard{id};
  for (;;) co_await NextFrame{};
}

// A tree goes down as: every active object disabled (parents first) with its routines
// freed, then OnDestroy children first; the inactive child was disabled long before.
TEST_F(LifecycleTest, DestroyedTreeIsDisabledWholeThenDestroyedChildrenFirst) {
  GameObject* r = GameObject::Create("r");
  r->AddComponent<Recorder>("r");
  GameObject* a = GameObject::Create("a", &r->transform());
  a->AddComponent<Recorder>("a");
  GameObject* a1 = GameObject::Create("a1", &a->transform());
  auto* deep = a1->AddComponent<Recorder>("a1");
  auto* b = GameObject::Create("b", &r->transform())->AddComponent<Recorder>("b");
  GameObject* off = GameObject::Create("off", &r->transform());
  off->AddComponent<Recorder>("off");
  rt.Frame(0.02f);
  // Disabled before the log is cleared, so the expected list holds only OnDestroy for this object.
  off->SetActive(false);
  deep->StartCoroutine(Lingers("a1"));
  int calls = 0;
  // Due after 0.1 s, so it is still pending when the tree is destroyed one 0.02 s frame later. The
  // 0.3 s run at the end goes well past that time, and calls must stay 0.
  b->Invoke("Later", 0.1f, [&] { ++calls; });
  rt.Frame(0.02f);
  log.clear();
  Ref<GameObject> ref(r);

  DestroyImmediate(r);
  // The disable pass goes down the tree, r, a, a1, b, and frees a1's routine right after its
  // OnDisable. Only then does the destroy pass climb back up, children before parents and siblings
  // in creation order.
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "a.OnDisable", "a1.OnDisable", "a1.routineFreed",
                                           "b.OnDisable", "a1.OnDestroy", "a.OnDestroy", "b.OnDestroy",
                                           "off.OnDestroy", "r.OnDestroy"}));
  EXPECT_FALSE(ref);
  rt.Run(0.3f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(rt.objects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  Ref<GameObject> ref(GameObject::Create("a"));
  // The delay is 0.5 s: after 0.4 s the object is still there, and after 0.6 s in total it is
  // gone.
  Destroy(ref.get(), 0.5f);
  rt.Run(0.4f);
  EXPECT_TRUE(ref);
  rt.Run(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateTicksFromNextFrame) {
  GameObject::Create("s")->AddComponent<SpawnsInUpdate>();
  // The new object wakes at once in the middle of the frame but gets no Start or Update until the
  // next one.
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  log.clear();
  rt.Frame(0.02f);
  EXPECT_EQ(log.front(), "child.Start");
}

// A system's hook that takes another system out and puts a new one in: the pass under way
// still runs over the list as it began, the next frame's over the new one.
struct SwappingSystem : FrameSystem {
  std::vector<std::string>* log = nullptr;
  std::string id;
  FrameSystem* out = nullptr;
  FrameSystem* in = nullptr;
  void OnRender() override {
    log->push_back(id);
    // exchange clears the pointer as it hands it over, so each swap happens only once even though
    // OnRender runs every frame.
    if (out) Runtime::Current().RemoveSystem(std::exchange(out, nullptr));
    if (in) Runtime::Current().AddSystem(std::exchange(in, nullptr));
  }
};

TEST_F(LifecycleTest, SystemsChangedDuringAPassTakeEffectAfterIt) {
  SwappingSystem first, second, third;
  first.log = second.log = third.log = &log;
  first.id = "first", second.id = "second", third.id = "third";
  first.out = &second;
  first.in = &third;
  rt.AddSystem(&first);
  rt.AddSystem(&second);
  rt.Frame(0.02f);
  // second was removed by first during this pass and still runs; third was added in the same pass
  // and has to wait for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  // The systems are locals and die before the fixture's Runtime, so those still registered are
  // removed here. second already left during the first frame.
  rt.RemoveSystem(&first);
  rt.RemoveSystem(&third);
}

TEST_F(LifecycleTest, ComponentWithoutUpdateIsNotTicked) {
  auto* quiet = GameObject::Create("q")->AddComponent<Quiet>();
  auto* ticking = GameObject::Create("r")->AddComponent<Recorder>("r");
  rt.Frame(0.02f);
  EXPECT_FALSE(quiet->isTicked());
  EXPECT_TRUE(ticking->isTicked());
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() { ++fixed; }
  };
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  rt.Run(1.0f);
  // One second of game time gives about 50 steps, which is one every 0.02 s. The tolerance of one
  // allows for a step falling on either side of the end.
  EXPECT_NEAR(c->fixed, 50, 1);
  Time::SetTimeScale(0);
  const int before = c->fixed;
  rt.Run(1.0f);
  EXPECT_EQ(c->fixed, before);
  // The time scale is set through static calls, so it is put back to 1 for the tests that follow.
  Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, DeltaTimeIsCappedAndScaled) {
  // A one-second frame is cut to a third of a second for deltaTime, while the unscaled value keeps
  // the full second. Below the cap only the scale applies: 0.1 * 0.5 = 0.05.
  rt.Frame(1.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
  Time::SetTimeScale(0.5f);
  rt.Frame(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, FindAndGetComponentRespectActivity) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c", &p->transform());
  auto* q = c->AddComponent<Quiet>();
  EXPECT_EQ(p->GetComponentInChildren<Quiet>(), q);
  // The search upward begins with the component's own object, so it finds itself.
  EXPECT_EQ(q->GetComponentInParent<Quiet>(), q);
  EXPECT_EQ(FindObjectOfType<Quiet>(), q);
  // Searches skip inactive objects unless true is passed, and Find by name skips them as well.
  c->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Quiet>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Quiet>(true), q);
  EXPECT_EQ(p->GetComponentInChildren<Quiet>(), nullptr);
  EXPECT_EQ(p->GetComponentInChildren<Quiet>(true), q);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
}

// Lookups remember the answer per class: asked twice, each class still answers as a cast.
TEST_F(LifecycleTest, GetComponentFindsBasesInterfacesAndMisses) {
  GameObject* go = GameObject::Create("mixed");
  auto* heard = go->AddComponent<Heard>();
  auto* loud = go->AddComponent<Loud>();
  // The second round is answered from what the first one remembered, misses included.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(go->GetComponent<Heard>(), heard);
    EXPECT_EQ(go->GetComponent<Quiet>(), static_cast<Quiet*>(heard));
    // Asserted rather than expected because the next line reads through the pointer. The value 7
    // shows that it points at the real Listener part and not at the start of the Component.
    ASSERT_EQ(go->GetComponent<Listener>(), static_cast<Listener*>(heard));
    EXPECT_EQ(go->GetComponent<Listener>()->heard, 7);
    EXPECT_EQ(go->GetComponent<Recorder>(), static_cast<Recorder*>(loud));
    EXPECT_EQ(go->GetComponent<Loud>(), loud);
    // Both added components derive from Component, so asking for the common base returns the two
    // of them.
    EXPECT_EQ(go->GetComponents<Component>().size(), 2u);
    EXPECT_EQ(go->GetComponent<SpawnsInUpdate>(), nullptr);
    EXPECT_EQ(GameObject::Create("plain")->AddComponent<Quiet>()->GetComponent<Listener>(), nullptr);
  }
}

}  // namespace
