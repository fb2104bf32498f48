/*
 * Checks where UI rectangles land, both in canvas space and on screen, and how a filled image is
 * cut. The layout tests share a fixture that sets a 1080 by 1920 screen and builds one canvas;
 * each test hangs children under it and compares their computed rectangles with values worked out
 * by hand. The fill tests need no canvas: they set up an image and pass a rectangle straight to
 * its fill methods. Y grows upwards throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct UiFixture : ::testing::Test {
  Runtime rt;
  GameObject* canvasGo = nullptr;
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
  }
  // Screen size is static state, so a test that changes it must not leave its size to the next
  // one.
  void TearDown() override { Screen::SetSize(1080, 1920); }
  // Inside this helper the local rt is the new RectTransform and hides the fixture's Runtime of
  // the same name.
  RectTransform& Child(Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos,
                       Vector2 size) {
    GameObject* go = GameObject::Create("child", parent);
    RectTransform& rt = RectTransform::Of(*go);
    rt.SetAnchors(aMin, aMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return rt;
  }
};

TEST_F(UiFixture, AnchorsAndPivotsPlaceTheRectInCanvasSpace) {
  struct Case {
    const char* name;
    Vector2 aMin, aMax, pivot, pos, size;
    Rect expected;
  };
  // The pivot point sits at the anchor plus the position, and the rectangle is laid out around it.
  // For "top right corner" that is (1080 - 10, 1920 - 20) = (1070, 1900), less the full 200 by 100
  // size, giving (870, 1800). With split anchors the size is added to the anchored span: 1080 -
  // 100 = 980 wide and 1920 - 200 = 1720 high.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
      {"bottom left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {540, 960, 100, 50}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {870, 1800, 200, 100}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
      {"offset from bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 120}, {390, 40, 300, 120}},
  };
  for (const Case& c : cases) {
    RectTransform& r = Child(&canvasGo->transform(), c.aMin, c.aMax, c.pivot, c.pos, c.size);
    const Rect got = r.canvasRect();
    EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(got.width, c.expected.width, 1e-3f) << c.name;
    EXPECT_NEAR(got.height, c.expected.height, 1e-3f) << c.name;
  }
}

TEST_F(UiFixture, NestedElementsLayOutInTheirParentAndScaleAroundThePivot) {
  // The panel's top right corner is (500, 500), and the inner element hangs from it by its own top
  // right corner, so it starts at (450, 450).
  RectTransform& panel = Child(&canvasGo->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
  RectTransform& inner = Child(&panel.transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  EXPECT_EQ(inner.canvasRect(), (Rect{450, 450, 50, 50}));
  panel.transform().SetLocalScale({2, 2, 1});
  // Scaled about the panel's pivot (its bottom left corner at 100, 200).
  EXPECT_EQ(panel.canvasRect(), (Rect{100, 200, 800, 600}));
  // The inner corner lay (350, 250) from the panel's pivot; doubled, that is (700, 500), which
  // added to (100, 200) gives (800, 700).
  EXPECT_EQ(inner.canvasRect(), (Rect{800, 700, 100, 100}));
}

TEST_F(UiFixture, OffsetsEditTheEdgesRelativeToTheAnchors) {
  RectTransform& r = Child(&canvasGo->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Each offset moves one corner from its anchor: the left and bottom edges go to 10 and 20, the
  // right and top edges to 1080 - 30 = 1050 and 1920 - 40 = 1880, which leaves 1040 by 1860.
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  EXPECT_EQ(r.canvasRect(), (Rect{10, 20, 1040, 1860}));
}

TEST_F(UiFixture, CanvasScalesTheReferenceToTheScreen) {
  // The canvas already exists here, so it has to follow a later change of screen size. In canvas
  // units the child still starts at (880, 1820); the factor of 0.5 brings it to (440, 910) and
  // halves its size.
  Screen::SetSize(540, 960);
  RectTransform& r = Child(&canvasGo->transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100});
  const Rect s = r.screenRect();
  EXPECT_FLOAT_EQ(canvasGo->GetComponent<Canvas>()->scaleFactor(), 0.5f);
  EXPECT_EQ(s, (Rect{440, 910, 100, 50}));
  EXPECT_TRUE(r.ContainsScreenPoint({500, 930}));
  EXPECT_FALSE(r.ContainsScreenPoint({430, 930}));
}

TEST(ImageFill, AmountsClampAndCutTheRectFromTheOrigin) {
  Runtime rt;
  GameObject* go = GameObject::Create("img");
  auto* img = go->AddComponent<Image>();
  img->SetType(Image::Type::Filled);
  const Rect r{0, 0, 200, 100};
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected;
  };
  // The origin names the edge that stays put: a quarter of 200 is 50, so filling from the right
  // starts at 200 - 50 = 150.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::Left, 0.25f, {0, 0, 50, 100}},
      {Image::FillMethod::Horizontal, Image::Right, 0.25f, {150, 0, 50, 100}},
      {Image::FillMethod::Vertical, Image::Bottom, 0.5f, {0, 0, 200, 50}},
      {Image::FillMethod::Vertical, Image::Top, 0.5f, {0, 50, 200, 50}},
      {Image::FillMethod::Horizontal, Image::Left, 1.7f, {0, 0, 200, 100}},  // clamped to 1
      {Image::FillMethod::Horizontal, Image::Left, -0.3f, {0, 0, 0, 100}},   // clamped to 0
  };
  // One image serves all the cases, so method, origin and amount are set each time and nothing
  // carries over.
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.amount);
    EXPECT_EQ(img->FilledRect(r), c.expected) << int(c.method) << " " << c.origin << " " << c.amount;
  }
}

TEST(ImageFill, RadialFanStartsAtTheOriginAndSweepsClockwise) {
  Runtime rt;
  auto* img = GameObject::Create("img")->AddComponent<Image>();
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Radial360);
  // Centred on zero, so the fan's points read directly as offsets from the centre.
  const Rect r{-50, -50, 100, 100};
  img->SetFillOrigin(Image::Origin360Top);
  img->SetFillAmount(0.25f);
  auto fan = img->RadialFan(r);
  // Stops the test here if the fan is too short, because the lines below index into it. The first
  // point is the centre, the second the start of the sweep and the last its end.
  ASSERT_GE(fan.size(), 3u);
  EXPECT_EQ(fan.front(), (Vector2{0, 0}));
  EXPECT_NEAR(fan[1].x, 0, 1e-3f);  // straight up
  EXPECT_NEAR(fan[1].y, 50, 1e-3f);
  EXPECT_NEAR(fan.back().x, 50, 1e-3f);  // a quarter clockwise: right
  EXPECT_NEAR(fan.back().y, 0, 1e-3f);

  img->SetFillClockwise(false);
  img->SetFillOrigin(Image::Origin360Bottom);
  img->SetFillAmount(0.5f);
  fan = img->RadialFan(r);
  EXPECT_NEAR(fan[1].y, -50, 1e-3f);    // straight down
  EXPECT_NEAR(fan.back().x, 0, 1e-3f);  // half a turn the other way: up
  EXPECT_NEAR(fan.back().y, 50, 1e-3f);

  // Nothing filled means no points at all, not a fan of zero width.
  img->SetFillAmount(0);
  EXPECT_TRUE(img->RadialFan(r).empty());
}

}  // namespace
