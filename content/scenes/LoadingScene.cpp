// Scene 0: the loading screen and the objects that live for the whole process.
#include "content/scenes/Scenes.h"
#include "content/scenes/UiKit.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/abtest/RemoteConfigLoader.h"
#include "game/abtest/ScriptableRemoteConfigSettings.h"
#include "game/flow/LoaderIKnifeScript.h"
#include "game/flow/MainSceneLoader.h"

namespace content::scenes {

void BuildLoadingScene() {
  // The remote-settings loader must exist before the loading screen starts: the screen
  // waits for its notice.
  if (!engine::FindObjectOfType<RemoteConfigLoader>()) {
    auto* loader = engine::GameObject::Create("RemoteConfigLoader")->AddComponent<RemoteConfigLoader>();
    loader->_scriptableRemoteConfigSettings =
        engine::AssetDatabase::Instance().Get<ScriptableRemoteConfigSettings>(
            "ScriptableRemoteConfigSettings");
  }
  BuildAdManager();
  BuildAmbience();

  engine::Canvas* canvas = ui::MakeCanvas("LoadingCanvas", 0);
  engine::Transform* root = &canvas->transform();
  ui::MakeImage("Background", root, {0.5f, 0.5f}, {}, ui::Palette::Sky());
  ui::MakeImage("Horizon", root, {0.5f, 0.0f}, {1080, 760}, ui::Palette::Peach(), 0, {0, 380});
  ui::MakeLabel("Title", root, "Knife Course", 120, ui::Palette::Ink(), {0.5f, 0.68f}, {1000, 200});

  engine::Image* icon = ui::MakeImage("icon", root, {0.5f, 0.5f}, {60, 300}, {0.85f, 0.88f, 0.92f, 1}, 30);
  icon->transform().SetLocalEulerAngles({0, 0, 35});
  auto* spin = icon->gameObject().AddComponent<LoaderIKnifeScript>();
  spin->speed = 180;
  spin->angle = 35;

  auto* loaderGo = engine::GameObject::Create("MainSceneLoader", root);
  engine::RectTransform::Of(*loaderGo).Stretch();
  auto* screen = loaderGo->AddComponent<MainSceneLoader>();
  // The bar fills in one second when the load and the remote settings are quick.
  screen->m_LoadingTimeFactor = 1;
  screen->m_LoadingCurve.keys = {{0, 0}, {0.6f, 0.75f}, {1, 1}};
  screen->loadingBar = ui::MakeBar("loadingBar", &loaderGo->transform(), {0.5f, 0.25f}, {760, 56});
  screen->icon = &icon->gameObject();
  ui::MakeLabel("loadingText", &loaderGo->transform(), "正在加载中......", 48, ui::Palette::Ink(),
                {0.5f, 0.2f}, {900, 90});
}

}  // namespace content::scenes
