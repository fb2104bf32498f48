/*
 * Checks rendering by its data and not by pixels: a test builds a small scene, runs one frame
 * through the Runtime, and reads the passes and UI batches that the frame recorded. The Runtime is
 * created before any game object, and the Renderer before the frame it is to draw. The remaining
 * tests call camera projection, particles, mesh builders and text layout directly, with inputs
 * chosen so that the results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The default material is created anew at each call, as C++ evaluates default arguments every
// time; pass one in to have cubes share it.
GameObject* MakeCube(const char* name, Vector3 at,
                     std::shared_ptr<Material> m = Material::Create(Color::red())) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<MeshFilter>(std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1})));
  go->AddComponent<MeshRenderer>(std::move(m));
  go->transform().SetPosition(at);
  return go;
}

TEST(Camera, PlusXShowsToTheRightLookingAlongPlusZ) {
  Runtime rt;
  Screen::SetSize(1080, 1920);
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  const Vector3 right = cam->WorldToScreenPoint({1, 0, 5});
  const Vector3 centre = cam->WorldToScreenPoint({0, 0, 5});
  const Vector3 up = cam->WorldToScreenPoint({0, 1, 5});
  // The middle of a 1080 by 1920 screen is 540, 960, and z carries the distance in front of the
  // camera. Screen y grows upwards.
  EXPECT_NEAR(centre.x, 540, 0.5f);
  EXPECT_NEAR(centre.y, 960, 0.5f);
  EXPECT_NEAR(centre.z, 5, 1e-4f);
  EXPECT_GT(right.x, centre.x);
  EXPECT_GT(up.y, centre.y);
  // The ray through a point comes back to it.
  const CameraRay ray = cam->ScreenPointToRay({right.x, right.y});
  // Walking the straight distance from the ray's origin lands on the point only if the ray's
  // direction has length 1, so this checks that as well.
  const Vector3 p = ray.GetPoint((Vector3{1, 0, 5} - ray.origin).magnitude());
  EXPECT_NEAR(p.x, 1, 1e-3f);
  EXPECT_NEAR(p.z, 5, 1e-3f);
}

TEST(Renderer, DrawListHasVisibleMeshesCulledByTheFrustumAndLayers) {
  Runtime rt;
  Renderer renderer;
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  // Clears bit 5 alone, leaving all other layers visible.
  cam->cullingMask = ~(1u << 5);
  MakeCube("ahead", {0, 0, 10});
  MakeCube("behind", {0, 0, -10});
  MakeCube("far", {0, 0, 5000});
  MakeCube("aside", {200, 0, 10});
  MakeCube("hidden layer", {0, 1, 10})->SetLayer(5);
  auto glass = Material::Create({1, 1, 1, 0.5f});
  glass->transparent = true;
  MakeCube("glass near", {0, 0, 4}, glass);
  MakeCube("glass far", {0, 0, 8}, glass);
  rt.Frame(1 / 60.f);
  const auto& frame = static_cast<NullBackend&>(renderer.backend()).lastFrame();
  ASSERT_EQ(frame.passes.size(), 1u);
  const CameraPass& pass = frame.passes[0];
  EXPECT_EQ(pass.opaque.size(), 1u);
  ASSERT_EQ(pass.transparent.size(), 2u);
  EXPECT_GT(pass.transparent[0].viewDepth, pass.transparent[1].viewDepth);  // back to front
  // Behind, far and aside. The cube on the masked layer is not counted as culled, so the seven
  // cubes split into 1 opaque, 2 transparent, 3 culled and 1 masked. The glass cubes were made
  // near one first, so their order in the pass comes from sorting.
  EXPECT_EQ(renderer.culledCount(), 3);
}

TEST(Renderer, RenderTextureCamerasDrawFirstAndOverlaysFollowSortingOrder) {
  Runtime rt;
  Renderer renderer;
  auto* screenCam = GameObject::Create("screen")->AddComponent<Camera>();
  // By depth alone this camera would go first, at -5 against 10. The icon camera must still
  // precede it, because the screen's UI shows the texture it fills.
  screenCam->depth = -5;
  auto* iconCam = GameObject::Create("icon")->AddComponent<Camera>();
  iconCam->depth = 10;
  iconCam->targetTexture = std::make_shared<RenderTexture>(128, 128);
  GameObject* c1 = GameObject::Create("c1");
  c1->AddComponent<Canvas>()->SetSortingOrder(10);
  GameObject* img1 = GameObject::Create("front", &c1->transform());
  img1->AddComponent<Image>()->SetColor(Color::red());
  GameObject* c2 = GameObject::Create("c2");
  // Made second but sorted lower, so creation order cannot pass for sorting order.
  c2->AddComponent<Canvas>()->SetSortingOrder(-1);
  GameObject* img2 = GameObject::Create("icon", &c2->transform());
  img2->AddComponent<Image>()->SetTexture(iconCam->targetTexture);
  rt.Frame(1 / 60.f);
  const auto& frame = static_cast<NullBackend&>(renderer.backend()).lastFrame();
  ASSERT_EQ(frame.passes.size(), 2u);
  EXPECT_EQ(frame.passes[0].target, iconCam->targetTexture.get());
  EXPECT_EQ(frame.passes[1].target, nullptr);
  ASSERT_EQ(frame.ui.batches.size(), 2u);
  EXPECT_EQ(frame.ui.batches[0].texture, iconCam->targetTexture.get());  // order -1 first
  // Follows the second batch from its first index to a vertex; the red there proves it belongs to
  // the canvas with order 10.
  EXPECT_EQ(frame.ui.vertices[frame.ui.indices[frame.ui.batches[1].firstIndex]].color, Color::red());
}

TEST(Renderer, ATargetShownForTheFirstTimeGetsItsPictureInThatFrame) {
  Runtime rt;
  Renderer renderer;
  auto target = std::make_shared<RenderTexture>(64, 64);
  auto* cam = GameObject::Create("icon")->AddComponent<Camera>();
  cam->targetTexture = target;
  // Starts switched off, so the target gets no pass until the callback turns the camera on.
  cam->SetEnabled(false);
  int woken = 0;
  target->RenderOnFirstDraw([&] {
    ++woken;
    cam->SetEnabled(true);
  });
  // Counts the passes of the latest frame that draw into this target.
  auto targetPasses = [&] {
    int n = 0;
    for (const CameraPass& p : renderer.lastFrame().passes) n += p.target == target.get() ? 1 : 0;
    return n;
  };
  rt.Frame(1 / 60.f);
  EXPECT_EQ(woken, 0);  // nothing shows it yet
  EXPECT_TRUE(target->waitsForFirstDraw());
  GameObject* canvas = GameObject::Create("c");
  canvas->AddComponent<Canvas>();
  GameObject::Create("shown", &canvas->transform())->AddComponent<Image>()->SetTexture(target);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(targetPasses(), 1);  // drawn before the UI that shows it, in the same frame
  EXPECT_FALSE(target->waitsForFirstDraw());
  // The target is shown again, but the callback was used up by the first time and must not run
  // twice.
  rt.Frame(1 / 60.f);
  EXPECT_EQ(woken, 1);
}

TEST(Particles, EmitLiveFallAndFade) {
  Runtime rt;
  auto* ps = GameObject::Create("puff")->AddComponent<ParticleSystem>();
  ps->lifetime = 1;
  // With no jitter and no starting speed, every particle lives exactly 1 s and any movement comes
  // from the fall alone.
  ps->lifetimeJitter = 0;
  ps->startSpeed = 0;
  ps->startColor = Color::white();
  ps->endColor = Color::white().WithAlpha(0);
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 10);
  ps->Simulate(0.5f);
  // A reference into the system's own list, so it is used only before the next Simulate, which
  // removes the particles.
  const Particle& p = ps->particles()[0];
  EXPECT_LT(p.position.y, 0);
  // Half of the 1 s life has passed, so alpha is halfway from 1 to 0.
  EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-4f);
  // Brings the age to 1.1 s, past the lifetime of 1.
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->emissionRate = 20;
  ps->Play();
  // 20 a second for half a second gives 10, none of them old enough to have expired.
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST(Meshes, BuildersGiveClosedConsistentMeshes) {
  const Mesh meshes[] = {MeshBuilder::Box({1, 2, 3}), MeshBuilder::Cylinder(0.5f, 2), MeshBuilder::Sphere(1),
                         MeshBuilder::Capsule(0.5f, 2), MeshBuilder::Wedge({1, 1, 2})};
  for (const Mesh& m : meshes) {
    // Normals, uvs and colours run parallel to the vertices, one entry each, and an index at or
    // past the vertex count would read beyond all of them.
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_EQ(m.uvs.size(), m.vertices.size());
    EXPECT_EQ(m.colors.size(), m.vertices.size());
    EXPECT_GT(m.triangleCount(), 0u);
    for (const auto& s : m.submeshes)
      for (uint32_t i : s) ASSERT_LT(i, m.vertices.size());
  }
  EXPECT_EQ(MeshBuilder::Box({1, 2, 3}).bounds().size(), (Vector3{1, 2, 3}));
  // The height given to a capsule includes its round ends: with radius 0.5, a height of 3 for the
  // straight part alone would measure 4.
  const Bounds cap = MeshBuilder::Capsule(0.5f, 3).bounds();
  EXPECT_NEAR(cap.size().y, 3, 1e-4f);
}

TEST(Text, Utf8WrapAndBestFit) {
  EXPECT_EQ(DecodeUtf8("a签"), (std::vector<uint32_t>{'a', 0x7B7E}));
  // 0xFF can never occur in UTF-8, so it becomes the replacement character and decoding goes on
  // with the next byte. The literal is split because "\xffb" would be read as one longer hex
  // escape.
  EXPECT_EQ(DecodeUtf8("\xff"
                       "b"),
            (std::vector<uint32_t>{0xFFFD, 'b'}));
  Runtime rt;
  GameObject* go = GameObject::Create("label");
  auto* t = go->AddComponent<EngineText>();
  RectTransform::Of(*go).SetSizeDelta({300, 60});
  t->SetFontSize(40);
  t->SetText("knife course knife course");
  const auto lines = t->Layout(40, 300);
  ASSERT_GE(lines.size(), 2u);
  // Allows half a unit over the width for rounding.
  for (const auto& l : lines) EXPECT_LE(l.width, 300.5f);
  EXPECT_EQ(lines[0].chars.front(), 'k');
  // The space at which the line was broken must not open the next one.
  EXPECT_NE(lines[1].chars.front(), ' ');
  // At size 40 the text needs two lines or more in a box only 60 high, so best fit has to choose
  // something smaller, in whole steps and no lower than the minimum.
  t->SetResizeTextForBestFit(true);
  t->SetResizeTextMinSize(8);
  t->SetResizeTextMaxSize(40);
  const float fitted = t->ResolvedFontSize();
  EXPECT_LT(fitted, 40);
  EXPECT_GE(fitted, 8);
  EXPECT_EQ(fitted, std::floor(fitted));
  // Sixteen characters without a single space, so breaking at blanks alone would leave one line.
  t->SetText("每日签到领取奖励每日签到领取奖励");
  EXPECT_GE(t->Layout(40, 300).size(), 2u);  // CJK breaks between characters
}

}  // namespace
