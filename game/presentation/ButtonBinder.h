#pragma once
// A debug button that switches one A/B test: green while the test passes, grey while not.
// A click flips the test, tells every binder (the global DebugOnButtonBinderClicked) and
// turns debugging on; a binder told about another test re-reads its own and, when its
// test does not pass, makes sure it stays off.
//
// Editor wiring: myTest, active, inActive, useDebug (the debug options' switch).
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}
class ABTest;

class ButtonBinder : public engine::Component {
 public:
  ABTest* myTest = nullptr;
  engine::Color active{0, 1, 0, 1};
  engine::Color inActive{0.5f, 0.5f, 0.5f, 1};
  std::function<void(bool)> useDebug;

  void Start() override;
  void ActivateMyTest();
  void OnAbTestActivated(ABTest* test);

 private:
  void Colour(bool on);
  engine::Image* buttonImage = nullptr;
};
