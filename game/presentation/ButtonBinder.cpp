/*
 * Ties a button's colour and click to one test. The test itself holds the state, and the colour is
 * set from its check or right after a flip. A click changes the test and then raises the shared
 * event, to which each binder answers by checking its own test again.
 */
#include "game/presentation/ButtonBinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ABTest.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"

namespace {
// Null when there is no global holder; callers then skip the event, and the button still works
// alone.
DataSystem::GameEvent* BinderEvent() {
  auto* g = DataSystem::GlobalEventHolder::_aInstance();
  return g ? g->_DebugOnButtonBinderClicked : nullptr;
}
}  // namespace

void ButtonBinder::Start() {
  if (!myTest) engine::Debug::LogError("ButtonBinder (" + gameObject().name() + "): myTest is not set");
  if (DataSystem::GameEvent* e = BinderEvent())
    Listen(e->OnRaiseABTest, [this](ABTest* t) { OnAbTestActivated(t); });
  buttonImage = GetComponent<engine::Image>();
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([this] { ActivateMyTest(); });
  Colour(myTest && myTest->CheckABTestPass());
}

void ButtonBinder::Colour(bool on) {
  if (buttonImage) buttonImage->SetColor(on ? active : inActive);
}

void ButtonBinder::ActivateMyTest() {
  if (!myTest) return;
  if (myTest->CheckABTestPass()) {
    myTest->DeactivateThisTest();
    Colour(false);
  } else {
    myTest->ActivateThisTest();
    Colour(true);
  }
  // Raised after the flip, so binders that check their tests now see the new state.
  if (DataSystem::GameEvent* e = BinderEvent()) e->RaiseABTest(myTest);
  if (useDebug) useDebug(true);
}

// Which test was raised does not matter, because only this binder's own test is read.
void ButtonBinder::OnAbTestActivated(ABTest* /*test*/) {
  if (!myTest) return;
  if (myTest->CheckABTestPass()) {
    Colour(true);
  } else {
    Colour(false);
    myTest->DeactivateThisTest();
  }
}
