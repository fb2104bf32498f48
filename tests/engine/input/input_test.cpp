/*
 * Feeds pointer and back events into the shared Input instance and checks the state and the
 * callbacks that each frame yields. Injected events wait until Frame() steps the runtime, to which
 * the InputSystem is attached. Recorder turns callbacks into "frame:event" strings, so one
 * comparison covers both their order and their timing. As Input outlives a test, the fixture
 * resets it before and after.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() : system(rt) {
    Screen::SetSize(1080, 1920);
    in().Reset();
  }
  ~InputTest() override { in().Reset(); }
  static Input& in() { return Input::Instance(); }
  void Frame() { rt.Frame(1 / 60.f); }

  // Declared before system, which is built from it and must be destroyed first.
  Runtime rt;
  InputSystem system;
};

// Writes every event it sees, with the frame it came in.
struct Recorder {
  std::vector<std::string> log;
  std::vector<Subscription> subs;
  InputAction touch{InputAction::Binding::TouchPress, "touch"};
  InputAction mouse{InputAction::Binding::MouseButton, "mouse"};

  Recorder() {
    // The generic handler takes one argument of any type, so it fits finger events and action
    // events alike; onBack passes none and needs its own lambda. Handlers keep this, so a Recorder
    // must not be moved once built.
    auto note = [this](const char* what) { return [this, what](const auto&) { Note(what); }; };
    Input& in = Input::Instance();
    subs.push_back(in.onFingerDown.Subscribe(note("down")));
    subs.push_back(in.onFingerUpdate.Subscribe(note("update")));
    subs.push_back(in.onFingerUp.Subscribe(note("up")));
    subs.push_back(in.onBack.Subscribe([this] { Note("back"); }));
    subs.push_back(touch.started.Subscribe(note("touch.started")));
    subs.push_back(touch.canceled.Subscribe(note("touch.canceled")));
    subs.push_back(mouse.performed.Subscribe(note("mouse.performed")));
    touch.Enable();
    mouse.Enable();
  }
  void Note(const char* what) { log.push_back(std::to_string(Time::frameCount()) + ":" + what); }
};

TEST_F(InputTest, TapIsDownInOneFrameAndUpInTheNext) {
  Recorder r;
  in().PointerDown(0.5f, 0.25f);
  Frame();
  const PointerState down = in().pointer();
  EXPECT_TRUE(down.downThisFrame);
  EXPECT_TRUE(down.pressed);
  // Injected positions are fractions of the screen: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
  EXPECT_FLOAT_EQ(down.position.x, 540);
  EXPECT_FLOAT_EQ(down.position.y, 480);
  in().PointerUp();
  Frame();
  EXPECT_TRUE(in().pointer().upThisFrame);
  EXPECT_FALSE(in().pointer().pressed);
  Frame();
  EXPECT_FALSE(in().pointer().upThisFrame);
  const std::vector<std::string> want = {"1:down", "1:touch.started", "1:update", "2:update",
                                         "2:up",   "2:touch.canceled"};
  EXPECT_EQ(r.log, want);
}

TEST_F(InputTest, UpInTheSameFrameAsDownWaitsAFrame) {
  Recorder r;
  in().PointerDown(0.1f, 0.1f);
  // Both events are waiting before the first frame. The release is held for the second, so even
  // the quickest tap shows a pressed state for one frame and logs the same sequence as a slow one.
  in().PointerUp(0.1f, 0.1f);
  Frame();
  EXPECT_TRUE(in().pointer().downThisFrame);
  EXPECT_FALSE(in().pointer().upThisFrame);
  Frame();
  EXPECT_TRUE(in().pointer().upThisFrame);
  const std::vector<std::string> want = {"1:down", "1:touch.started", "1:update", "2:update",
                                         "2:up",   "2:touch.canceled"};
  EXPECT_EQ(r.log, want);
}

TEST_F(InputTest, SourceChoosesTheActionAndDisabledActionsHearNothing) {
  Recorder r;
  in().PointerDown(0.5f, 0.5f, PointerSource::Mouse);
  Frame();
  in().PointerUp();
  Frame();
  // From here frame 3 logs the finger event but no mouse.performed. The touch action, though
  // enabled, stays silent throughout because the source is the mouse.
  r.mouse.Disable();
  in().PointerDown(0.5f, 0.5f, PointerSource::Mouse);
  in().Back();
  Frame();
  const std::vector<std::string> want = {"1:down", "1:mouse.performed", "1:update", "2:update", "2:up",
                                         "3:down", "3:update",          "3:back"};
  EXPECT_EQ(r.log, want);
  EXPECT_TRUE(in().BackDown());
  Frame();
  EXPECT_FALSE(in().BackDown());
}

TEST_F(InputTest, FingerMovementIsScaledToTheReferenceScreen) {
  Screen::SetSize(540, 960);  // half the reference size
  std::vector<Finger> updates;
  auto sub = in().onFingerUpdate.Subscribe([&](const Finger& f) { updates.push_back(f); });
  in().PointerDownPixels({100, 100});
  Frame();
  // At half the reference size the scale is 2: moving 30 pixels in y gives 60. The next move adds
  // 10 pixels in x, so its delta is 20, while the drag counts from the press: 20 and 30 pixels
  // give 40 and 60.
  in().PointerMovePixels({110, 130});
  Frame();
  in().PointerMovePixels({120, 130});
  Frame();
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_FLOAT_EQ(updates[0].scaledDelta.x, 0);
  EXPECT_FLOAT_EQ(updates[1].screenDelta.y, 30);
  EXPECT_FLOAT_EQ(updates[1].scaledDelta.y, 60);
  EXPECT_FLOAT_EQ(updates[2].scaledDelta.x, 20);
  EXPECT_FLOAT_EQ(updates[2].scaledDragDelta.x, 40);
  EXPECT_FLOAT_EQ(updates[2].scaledDragDelta.y, 60);
  EXPECT_GT(updates[2].age, 0);
  Screen::SetSize(1080, 1920);
}

TEST_F(InputTest, HandlersMayInjectOrUnsubscribeDuringDispatch) {
  int downs = 0;
  Subscription sub;
  sub = in().onFingerDown.Subscribe([&](const Finger&) {
    ++downs;
    in().PointerUp();  // lands next frame
    // The handler drops its own subscription while it is running; the second press below must then
    // leave downs at 1.
    sub.Reset();
  });
  in().PointerDown(0.5f, 0.5f);
  Frame();
  EXPECT_TRUE(in().pointer().pressed);
  Frame();
  EXPECT_FALSE(in().pointer().pressed);
  in().PointerDown(0.5f, 0.5f);
  Frame();
  EXPECT_EQ(downs, 1);
}

}  // namespace
