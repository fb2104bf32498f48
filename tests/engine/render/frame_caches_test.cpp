// What the frame keeps from one frame to the next (camera matrices, element poses, label
// layouts, texture storage) must follow every change to what it was worked out from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void ExpectSamePoint(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(FrameCaches, ACameraFollowsItsParentItsOwnPoseAndItsSettings) {
  Runtime rt;
  Screen::SetSize(1080, 1920);
  GameObject* rig = GameObject::Create("rig");
  auto* cam = GameObject::Create("cam", &rig->transform())->AddComponent<Camera>();
  auto* fresh = GameObject::Create("fresh")->AddComponent<Camera>();
  const Vector3 p{1, 2, 9};
  cam->WorldToViewportPoint(p);  // worked out once before each change
  rig->transform().SetPosition({0, 1, -2});
  fresh->transform().SetPosition({0, 1, -2});
  ExpectSamePoint(cam->WorldToViewportPoint(p), fresh->WorldToViewportPoint(p));
  cam->transform().SetLocalEulerAngles({0, 20, 0});
  fresh->transform().SetEulerAngles({0, 20, 0});
  ExpectSamePoint(cam->WorldToViewportPoint(p), fresh->WorldToViewportPoint(p));
  cam->fieldOfView = fresh->fieldOfView = 40;
  ExpectSamePoint(cam->WorldToViewportPoint(p), fresh->WorldToViewportPoint(p));
  cam->WorldToViewportPoint(p);
  Screen::SetSize(1920, 1080);
  auto* other = GameObject::Create("other")->AddComponent<Camera>();
  other->transform().SetPosition({0, 1, -2});
  other->transform().SetEulerAngles({0, 20, 0});
  other->fieldOfView = 40;
  ExpectSamePoint(cam->WorldToViewportPoint(p), other->WorldToViewportPoint(p));
  Screen::SetSize(1080, 1920);
}

TEST(FrameCaches, CullingFollowsTheMoveTheMeshAndItsChanges) {
  Runtime rt;
  Screen::SetSize(1080, 1920);
  Renderer renderer;
  GameObject::Create("cam")->AddComponent<Camera>();
  GameObject* rig = GameObject::Create("rig");
  GameObject* box = GameObject::Create("box", &rig->transform());
  auto* filter = box->AddComponent<MeshFilter>(std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1})));
  box->AddComponent<MeshRenderer>(Material::Create(Color::red()));
  box->transform().SetLocalPosition({0, 0, 10});
  auto drawn = [&] {
    rt.Frame(1 / 60.f);
    return static_cast<NullBackend&>(renderer.backend()).lastFrame().meshDrawCount();
  };
  EXPECT_EQ(drawn(), 1u);
  rig->transform().SetPosition({0, 0, -30});  // the parent takes it behind the camera
  EXPECT_EQ(drawn(), 0u);
  // A mesh wide enough to reach back in front.
  filter->SetSharedMesh(std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 100})));
  EXPECT_EQ(drawn(), 1u);
  // The same mesh shrunk in place.
  Mesh& m = *filter->mesh();
  for (Vector3& v : m.vertices) v.z *= 0.01f;
  m.Touch();
  EXPECT_EQ(drawn(), 0u);
  // A new mesh of the old size, wherever the allocator puts it.
  filter->SetSharedMesh(std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 100})));
  EXPECT_EQ(drawn(), 1u);
}

struct DrawnUi : ::testing::Test {
  Runtime rt;
  Renderer renderer;
  GameObject* canvasGo = nullptr;
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
  }
  const UIDrawList& Draw() {
    rt.Frame(1 / 60.f);
    return static_cast<NullBackend&>(renderer.backend()).lastFrame().ui;
  }
  // Lowest x of the drawn vertices, and how many there are.
  static float Left(const UIDrawList& ui) {
    float x = 1e9f;
    for (const UIVertex& v : ui.vertices) x = std::min(x, v.position.x);
    return x;
  }
};

TEST_F(DrawnUi, AnElementTurnedOrScaledAfterItWasDrawnDrawsAtItsNewPose) {
  GameObject* go = GameObject::Create("bar", &canvasGo->transform());
  go->AddComponent<Image>();
  RectTransform::Of(*go).SetSizeDelta({400, 100});
  const float flat = Left(Draw());
  go->transform().SetLocalEulerAngles({0, 0, 90});
  const float turned = Left(Draw());
  EXPECT_GT(turned, flat + 100);  // 400 wide became 100 wide around the same centre
  go->transform().SetLocalScale({2, 2, 1});
  EXPECT_LT(Left(Draw()), turned - 40);
  go->transform().SetLocalEulerAngles({});
  go->transform().SetLocalScale({1, 1, 1});
  EXPECT_FLOAT_EQ(Left(Draw()), flat);
}

TEST_F(DrawnUi, ALabelFollowsItsTextWrapAndRectangle) {
  GameObject* go = GameObject::Create("label", &canvasGo->transform());
  auto* text = go->AddComponent<PackageText>();
  RectTransform& r = RectTransform::Of(*go);
  r.SetSizeDelta({2000, 200});
  text->SetFontSize(40);
  text->SetText("12");
  Draw();
  const size_t two = Draw().vertices.size();
  text->SetText("1234");
  Draw();
  EXPECT_EQ(Draw().vertices.size(), 2 * two);
  // Narrowed until it wraps: the same glyphs, on more lines (left edge moves in).
  text->SetText("knife course");
  text->SetAlignment(TextAnchor::MiddleCenter);
  Draw();
  const float wide = Left(Draw());
  r.SetSizeDelta({150, 200});
  Draw();
  EXPECT_GT(Left(Draw()), wide);
  // Best fit shrinks the text as its box narrows, kept while nothing changes.
  text->SetEnableAutoSizing(true);
  text->SetFontSizeMin(8);
  text->SetFontSizeMax(80);
  r.SetSizeDelta({400, 100});
  const float roomy = text->ResolvedFontSize();
  EXPECT_EQ(text->ResolvedFontSize(), roomy);
  r.SetSizeDelta({100, 100});
  EXPECT_LT(text->ResolvedFontSize(), roomy);
}

TEST_F(DrawnUi, ALabelDrawnBeforeItsAtlasGrewDrawsWithTheMovedUvs) {
  auto label = [&](const char* name, const std::string& text, float y) {
    GameObject* go = GameObject::Create(name, &canvasGo->transform());
    auto* t = go->AddComponent<PackageText>();
    RectTransform& r = RectTransform::Of(*go);
    r.SetSizeDelta({2000, 200});
    r.SetAnchoredPosition({0, y});
    t->SetFontSize(47);
    t->SetText(text);
    return go;
  };
  label("first", "7", 0);
  Draw();
  const Vector2 before = Draw().vertices.at(0).uv;
  // Enough new glyphs at that size to double the atlas, which rescales every uv.
  GameObject* crowd = label("crowd", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456", -300);
  Draw();
  const Vector2 after = Draw().vertices.at(0).uv;
  crowd->SetActive(false);
  label("second", "7", 300);
  Draw();
  const UIDrawList& ui = Draw();
  ASSERT_EQ(ui.vertices.size(), 8u);
  EXPECT_EQ(after.x, ui.vertices[4].uv.x);
  EXPECT_EQ(after.y, ui.vertices[4].uv.y);
  EXPECT_TRUE(before.x != after.x || before.y != after.y) << "the atlas did not grow";
}

// Other labels' glyphs leave a label's layout and glyphs standing, but a cleared atlas
// takes them away: the label draws from the refilled atlas as a new one would.
TEST_F(DrawnUi, ALabelKeptThroughItsAtlasBeingClearedDrawsFromTheRefill) {
  auto label = [&](const char* name, const std::string& text, float y) {
    GameObject* go = GameObject::Create(name, &canvasGo->transform());
    auto* t = go->AddComponent<PackageText>();
    RectTransform& r = RectTransform::Of(*go);
    r.SetSizeDelta({60000, 200});
    r.SetAnchoredPosition({0, y});
    t->SetWrap(false);
    t->SetFontSize(93);
    t->SetText(text);
    return go;
  };
  GameObject* kept = label("kept", "8", 0);
  Draw();
  Draw();
  // More distinct glyphs at that size than a full atlas holds.
  std::string many;
  for (uint32_t cp = 0x4E00; cp < 0x4E00 + 200; ++cp) {
    many += static_cast<char>(0xE0 | (cp >> 12));
    many += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (cp & 0x3F));
  }
  GameObject* crowd = label("crowd", many, -300);
  Draw();
  crowd->SetActive(false);
  kept->SetActive(false);
  label("fresh", "8", 0);
  const std::vector<UIVertex> fresh = Draw().vertices;
  kept->SetActive(true);
  GameObject::Find("fresh")->SetActive(false);
  const std::vector<UIVertex> again = Draw().vertices;
  ASSERT_EQ(fresh.size(), 4u);
  ASSERT_EQ(again.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(fresh[i].uv.x, again[i].uv.x);
    EXPECT_EQ(fresh[i].uv.y, again[i].uv.y);
  }
}

// Labels make their glyphs before the first draw after they were built, shown or not, at
// the size they are laid out at and at their glyph set's scales; a label gone before that
// draw is simply skipped.
TEST_F(DrawnUi, LabelsBuiltMakeTheirGlyphsBeforeTheFirstDrawShownOrNot) {
  auto font = std::make_shared<Font>(Font::Default()->files());
  GameObject* screen = GameObject::Create("screen", &canvasGo->transform());
  screen->SetActive(false);
  GameObject* titleGo = GameObject::Create("title", &screen->transform());
  titleGo->transform().SetLocalScale({2, 2, 1});
  auto* title = titleGo->AddComponent<PackageText>();
  RectTransform::Of(*titleGo).SetSizeDelta({900, 200});
  title->SetFont(font);
  title->SetFontSize(40);  // 80 px on screen: the 96 px atlas
  title->SetText("WIN");
  auto* counter = GameObject::Create("counter", &canvasGo->transform())->AddComponent<PackageText>();
  RectTransform::Of(counter->gameObject()).SetSizeDelta({400, 100});
  counter->SetFont(font);
  counter->SetFontSize(30);
  counter->SetText("");
  counter->SetGlyphSet("0123456789", {0.5f, 2});
  auto* gone = GameObject::Create("gone", &canvasGo->transform())->AddComponent<PackageText>();
  gone->SetFont(font);
  gone->SetText("Q");
  DestroyImmediate(&gone->gameObject());
  Draw();
  EXPECT_FALSE(font->AtlasFor(48).Has('Q'));
  EXPECT_TRUE(font->AtlasFor(96).Has('W') && font->AtlasFor(96).Has('I') && font->AtlasFor(96).Has('N'));
  EXPECT_EQ(counter->WarmAtlasSizes(), (std::vector<int>{32, 16, 64}));
  for (const int px : {16, 32, 64})
    for (const char c : std::string("0123456789")) EXPECT_TRUE(font->AtlasFor(px).Has(c)) << px << " " << c;
  // A set named later is made before the next draw.
  title->SetGlyphSet("!");
  Draw();
  EXPECT_TRUE(font->AtlasFor(96).Has('!'));
}

// A scene's labels make their glyphs in the frame that builds it, before anything draws.
TEST_F(DrawnUi, ASceneLoadMakesItsLabelsGlyphsInItsOwnFrame) {
  auto font = std::make_shared<Font>(Font::Default()->files());
  SceneManager::Instance().Register(3, "menu", [&] {
    GameObject* canvas = GameObject::Create("MenuCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* page = GameObject::Create("page", &canvas->transform());
    page->SetActive(false);
    auto* label = GameObject::Create("label", &page->transform())->AddComponent<PackageText>();
    label->SetFont(font);
    label->SetText("Zq");
  });
  SceneManager::LoadScene(3);
  rt.Frame(1 / 60.f);  // draws, then builds the scene at the frame's end
  EXPECT_TRUE(font->AtlasFor(48).Has('Z') && font->AtlasFor(48).Has('q'));
}

TEST(TextureStorage, BlitsClipAtEveryEdgeAndGrowingKeepsThePixels) {
  struct Case {
    int x, y;
    int expectWritten;  // pixels of the 3x3 block inside a 4x4 texture
  };
  const Case cases[] = {{0, 0, 9}, {1, 1, 9},   {-1, 0, 6}, {2, 0, 6}, {0, -2, 3},
                        {0, 2, 6}, {-2, -2, 1}, {3, 3, 1},  {4, 0, 0}, {-3, 0, 0}};
  std::vector<uint8_t> block(3 * 3 * 4, 255);
  for (const Case& c : cases) {
    Texture t(4, 4);
    t.Blit(c.x, c.y, 3, 3, block.data());
    int written = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const bool inside = x >= c.x && x < c.x + 3 && y >= c.y && y < c.y + 3;
        const bool set = t.GetPixel(x, y).a > 0.5f;
        EXPECT_EQ(set, inside) << "blit at " << c.x << "," << c.y << " pixel " << x << "," << y;
        written += set;
      }
    EXPECT_EQ(written, c.expectWritten) << "blit at " << c.x << "," << c.y;
  }
  Texture t(2, 2);
  t.SetPixel(1, 0, Color::red());
  t.Enlarge(4, 4);
  ASSERT_EQ(t.pixels().size(), 4u * 4 * 4);
  EXPECT_EQ(t.GetPixel(1, 0).r, 1);
  EXPECT_EQ(t.GetPixel(3, 3).a, 0);
  t.Fill(Color::white());
  EXPECT_EQ(t.GetPixel(3, 3).a, 1);
  t.Fill({0.2f, 0.4f, 0.6f, 1});
  EXPECT_NEAR(t.GetPixel(2, 1).g, 0.4f, 0.01f);
}

// A coverage texture keeps one byte a pixel and reads back as the white the glyphs were.
TEST(TextureStorage, CoverageKeepsOneBytePerPixelThroughBlitGrowthAndFill) {
  Texture t(3, 2, TextureFormat::Alpha8);
  ASSERT_EQ(t.pixels().size(), 3u * 2);
  const uint8_t block[] = {10, 20, 30, 40};  // 2x2, rows bottom-up
  t.Blit(2, 0, 2, 2, block);                 // clipped to the last column
  t.SetPixel(0, 1, {0.1f, 0.2f, 0.3f, 1});
  t.Enlarge(4, 4);
  ASSERT_EQ(t.pixels().size(), 4u * 4);
  const Color c = t.GetPixel(2, 1);
  EXPECT_EQ(c.r, 1);
  EXPECT_EQ(c.b, 1);
  EXPECT_NEAR(c.a, 30 / 255.f, 1e-6f);
  EXPECT_NEAR(t.GetPixel(2, 0).a, 10 / 255.f, 1e-6f);
  EXPECT_EQ(t.GetPixel(0, 1).a, 1);
  EXPECT_EQ(t.GetPixel(3, 0).a, 0);
  EXPECT_EQ(t.GetPixel(3, 3).a, 0);
  t.Fill({0, 0, 0, 0.5f});
  EXPECT_NEAR(t.GetPixel(3, 3).a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(t.GetPixel(3, 3).g, 1);
}

}  // namespace
