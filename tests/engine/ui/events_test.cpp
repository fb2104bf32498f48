/*
 * Sends taps, presses and text straight into the event system and checks which interface element
 * reacts. A point is resolved to the topmost graphic that accepts hits, and the click then goes to
 * the button on that graphic or above it in the hierarchy. Order between canvases, order among
 * siblings, canvas groups, activity and scale all take part in that choice. The fixture records
 * the names of clicked buttons, so a test shows both that a click arrived and who got it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

struct EventFixture : ::testing::Test {
  Runtime rt;
  std::vector<std::string> clicks;
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    // Stops the event system from reading the device input, so that only the calls made by a test
    // move the pointer.
    EventSystem::Instance().readInput = false;
  }
  Canvas* MakeCanvas(const char* name, int order) {
    GameObject* go = GameObject::Create(name);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  }
  // A full-screen button that records its name when clicked.
  Button* MakeButton(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // The image is what a tap hits; the gate test below shows that a button whose image is no
    // raycast target gets no click.
    go->AddComponent<Image>();
    RectTransform::Of(*go).Stretch();
    auto* b = go->AddComponent<Button>();
    // The name is captured by value because the listener outlives this call; the fixture outlives
    // the listener's use.
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  EventSystem& es() { return EventSystem::Instance(); }
};

TEST_F(EventFixture, HigherSortingOrderWinsWhateverTheCreationOrder) {
  Canvas* top = MakeCanvas("top", 5);
  Canvas* bottom = MakeCanvas("bottom", 1);
  MakeButton("onTop", &top->transform());
  MakeButton("below", &bottom->transform());
  es().Tap({540, 960});
  EXPECT_EQ(clicks, std::vector<std::string>{"onTop"});

  // Drops it from 5 to 0, below the other canvas at 1, so the new order must count at the next tap
  // without rebuilding anything.
  top->SetSortingOrder(0);
  es().Tap({540, 960});
  EXPECT_EQ(clicks.back(), "below");
}

TEST_F(EventFixture, ZeroScaledElementTakesNoHits) {
  // A button scaled to nothing (hidden that way) must not catch taps meant for those below.
  Canvas* canvas = MakeCanvas("canvas", 1);
  MakeButton("below", &canvas->transform());
  Button* hidden = MakeButton("hidden", &canvas->transform());
  hidden->transform().SetLocalScale({0, 0, 0});
  es().Tap({540, 960});
  EXPECT_EQ(clicks, std::vector<std::string>{"below"});
  hidden->transform().SetLocalScale({1, 1, 1});
  es().Tap({540, 960});
  EXPECT_EQ(clicks.back(), "hidden");
}

TEST_F(EventFixture, LaterSiblingIsOnTopAndSiblingIndexReorders) {
  Canvas* c = MakeCanvas("c", 0);
  Button* first = MakeButton("first", &c->transform());
  MakeButton("second", &c->transform());
  es().Tap({100, 100});
  EXPECT_EQ(clicks.back(), "second");
  // Later siblings lie on top, so moving the first button to the end puts it over the second.
  first->transform().SetAsLastSibling();
  es().Tap({100, 100});
  EXPECT_EQ(clicks.back(), "first");
}

TEST_F(EventFixture, ChildGraphicRoutesToTheParentButton) {
  Canvas* c = MakeCanvas("c", 0);
  Button* b = MakeButton("parent", &c->transform());
  GameObject* label = GameObject::Create("label", &b->transform());
  label->AddComponent<Image>();
  RectTransform::Of(*label).Stretch();
  es().Tap({10, 10});
  EXPECT_EQ(clicks, std::vector<std::string>{"parent"});
  // The raycast reports the graphic that was hit, here the label; passing the click up to the
  // button is a separate step.
  EXPECT_EQ(es().Raycast({10, 10}), label);
}

TEST_F(EventFixture, GatesThatStopAClick) {
  struct Case {
    const char* name;
    // A plain function pointer, so the setup lambdas in the table cannot capture anything.
    void (*setup)(Button&);
    bool clicks;
    bool overUI;
  };
  // Taking a click and covering the point are checked apart. A button that is not interactable
  // still covers what lies below it, while one that is inactive, in a group that does not block,
  // or without a raycast target leaves the point free.
  const Case cases[] = {
      {"plain", [](Button&) {}, true, true},
      {"not interactable", [](Button& b) { b.SetInteractable(false); }, false, true},
      {"group not interactable",
       [](Button& b) {
         b.transform().parent()->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
       },
       false, true},
      {"group does not block",
       [](Button& b) {
         b.transform().parent()->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       },
       false, false},
      {"not a raycast target", [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); }, false,
       false},
      {"inactive", [](Button& b) { b.gameObject().SetActive(false); }, false, false},
  };
  for (const Case& c : cases) {
    // Clears the objects of the previous row, whose button would otherwise lie under the same tap.
    Runtime::Current().DestroyAll();
    EventSystem::Instance().readInput = false;
    clicks.clear();
    Canvas* canvas = MakeCanvas("c", 0);
    GameObject* group = GameObject::Create("group", &canvas->transform());
    RectTransform::Of(*group).Stretch();
    Button* b = MakeButton("b", &group->transform());
    c.setup(*b);
    es().Tap({300, 300});
    EXPECT_EQ(!clicks.empty(), c.clicks) << c.name;
    EXPECT_EQ(es().IsPointOverUI({300, 300}), c.overUI) << c.name;
  }
}

TEST_F(EventFixture, ReleaseOutsideThePressedButtonIsNoClick) {
  Canvas* c = MakeCanvas("c", 0);
  Button* b = MakeButton("half", &c->transform());
  RectTransform& r = RectTransform::Of(b->gameObject());
  // The button now covers the left half of the screen, x from 0 to 540, so the press at 100 is
  // inside and the release at 900 is outside. The release must still end the pressed state.
  r.SetAnchors({0, 0}, {0.5f, 1});
  es().PointerDown({100, 100});
  EXPECT_TRUE(b->isPressed());
  es().PointerUp({900, 100});
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(b->isPressed());
}

TEST_F(EventFixture, ToggleFlipsAndInputFieldTakesTypedText) {
  Canvas* c = MakeCanvas("c", 0);
  GameObject* tg = GameObject::Create("toggle", &c->transform());
  tg->AddComponent<Image>();
  // Both anchors and the pivot sit in the same corner, so the toggle grows from (0, 0) and the tap
  // at (50, 50) lands on it.
  RectTransform::Of(*tg).SetAnchors({0, 0}, {0, 0});
  RectTransform::Of(*tg).SetPivot({0, 0});
  auto* toggle = tg->AddComponent<Toggle>();
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  es().Tap({50, 50});
  es().Tap({50, 50});
  // The first change is to false, so a new toggle starts switched on.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));

  GameObject* fieldGo = GameObject::Create("field", &c->transform());
  fieldGo->AddComponent<Image>();
  RectTransform::Of(*fieldGo).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto* field = fieldGo->AddComponent<InputField>();
  field->SetCharacterLimit(4);
  std::string ended;
  field->onEndEdit.AddListener([&](std::string s) { ended = s; });
  es().TypeText("ignored");  // not focused yet
  es().Tap({540, 960});
  EXPECT_TRUE(field->isFocused());
  // The limit counts characters and not bytes: the two Chinese characters take three bytes each in
  // UTF-8, yet two letters still fit after them.
  es().TypeText("签到ab\ncd");
  EXPECT_EQ(field->text(), "签到ab");  // limit of 4 characters, control characters dropped
  es().Backspace();
  EXPECT_EQ(field->text(), "签到a");
  es().Tap({50, 1800});  // elsewhere: focus leaves
  EXPECT_FALSE(field->isFocused());
  // Losing focus ends the edit and hands over the text as it stands after the backspace.
  EXPECT_EQ(ended, "签到a");
}

}  // namespace

namespace {

TEST_F(EventFixture, AnElementScaledToZeroTakesNoHits) {
  struct Case {
    const char* name;
    Vector3 ownScale, parentScale;
    bool hit;
  };
  // A zero in either direction, on the element or on its parent, leaves no area to hit, so the tap
  // goes through to the button below. A small scale still counts: 0.1 of 1080 is 108 pixels, which
  // covers the tapped x of 540.
  const Case cases[] = {
      {"shown", {1, 1, 1}, {1, 1, 1}, true},           {"no width", {0, 1, 1}, {1, 1, 1}, false},
      {"no height", {1, 0, 1}, {1, 1, 1}, false},      {"parent with no width", {1, 1, 1}, {0, 1, 1}, false},
      {"growing back", {0.1f, 1, 1}, {1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    clicks.clear();
    Canvas* canvas = MakeCanvas("c", 0);
    MakeButton("below", &canvas->transform());
    GameObject* holder = GameObject::Create("holder", &canvas->transform());
    RectTransform::Of(*holder).Stretch();
    // The scale goes on the holder and not on the button, so the button has to be tested with the
    // scale it inherits.
    holder->transform().SetLocalScale(c.parentScale);
    Button* top = MakeButton("top", &holder->transform());
    top->transform().SetLocalScale(c.ownScale);
    es().Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{c.hit ? "top" : "below"}) << c.name;
    Destroy(&canvas->gameObject());
    // Runs a frame after the Destroy so that the old canvas is gone before the next row builds its
    // own at the same sorting order.
    rt.Frame(0.02f);
  }
}

}  // namespace
