// The ad manager's persistent overlay: the exit dialog, the floating tip template and the
// screen areas handed to the channel's native views.
#include "content/scenes/Scenes.h"
#include "content/scenes/UiKit.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/IntValue.h"
#include "game/presentation/CopyColorFromImage.h"

namespace content::scenes {

namespace {
// RegisterAdPrefabs registers under this key and BuildAdManager loads by it, so the first must
// have run before the second.
constexpr const char* kTipPrefab = "UI/AdTip";
}

void RegisterAdPrefabs() {
  engine::Resources::Instance().RegisterPrefab(kTipPrefab, [] {
    // Built without a parent, as a template; BuildAdManager puts its copy under the overlay's
    // canvas.
    engine::Image* tip =
        ui::MakeImage("p_tip", nullptr, {0.5f, 0.5f}, {760, 120}, {0.1f, 0.1f, 0.12f, 0.85f}, 60);
    // The tip is display only: taps on it pass through to what lies beneath.
    tip->SetRaycastTarget(false);
    engine::PackageText* text = ui::MakeLabel("tip_txt", &tip->transform(), "", 44, engine::Color::white());
    // The text fades with the tip.
    text->gameObject().AddComponent<CopyColorFromImage>()->backgroundImage = tip;
    return &tip->gameObject();
  });
}

void BuildAdManager() {
  // A second call leaves before creating anything, so there is one overlay however often scenes
  // ask for it.
  if (NativeAdManger::IsInstantiated()) return;
  engine::Canvas* canvas = ui::MakeCanvas("NativeAdManger", 100);
  engine::Transform* root = &canvas->transform();
  auto* ads = canvas->gameObject().AddComponent<NativeAdManger>();
  ads->level = engine::AssetDatabase::Instance().Get<DataSystem::IntValue>("PlayerLevel");

  ads->ysPlane = ui::MakeRect("ysPlane", root, {0.5f, 0.0f}, {972, 544}, {0, 420});
  ads->m_push = ui::MakeRect("m_push", root, {1.0f, 0.62f}, {260, 260}, {-170, 0});

  const engine::Prefab* tipPrefab = engine::Resources::Instance().LoadPrefab(kTipPrefab);
  engine::GameObject* tip = engine::Instantiate(*tipPrefab, {}, {}, root);
  engine::RectTransform::Of(*tip).SetAnchoredPosition({0, 0});
  tip->SetActive(false);
  ads->p_tip = tip;
  // The true includes inactive objects, which the search needs because the tip has just been
  // switched off.
  ads->tip_txt = tip->GetComponentInChildren<engine::TextBase>(true);

  // The game's own exit dialog, for channels without one.
  engine::Image* exitPanel = ui::MakeImage("exitPanel", root, {0.5f, 0.5f}, {}, ui::Palette::Shade());
  // A child of the shade panel, and parent of the title and buttons below, so switching exitPanel
  // on or off shows or hides the whole dialog.
  engine::Image* box =
      ui::MakeImage("ExitBox", &exitPanel->transform(), {0.5f, 0.5f}, {860, 560}, ui::Palette::Panel(), 48);
  ui::MakeLabel("ExitTitle", &box->transform(), "确定要退出游戏吗？", 56, ui::Palette::Ink(), {0.5f, 0.72f},
                {760, 120});
  // Anchors at 0.28 and 0.72 of the 860 wide box put the button centres near 241 and 619; at 340
  // wide each, they leave about 38 between them.
  engine::Button* stay = ui::MakeButton("btnContinue", &box->transform(), "继续游戏", {0.28f, 0.25f},
                                        {340, 130}, ui::Palette::Primary());
  engine::Button* quit = ui::MakeButton("btnQuit", &box->transform(), "退出游戏", {0.72f, 0.25f}, {340, 130},
                                        {0.55f, 0.58f, 0.66f, 1});
  stay->onClick.AddPersistent(ads, &NativeAdManger::OnCloseExit);
  quit->onClick.AddPersistent(ads, &NativeAdManger::OnCloseGame);
  exitPanel->gameObject().SetActive(false);
  ads->exitPanel = &exitPanel->gameObject();
}

}  // namespace content::scenes
