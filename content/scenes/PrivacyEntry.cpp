// The menu's privacy-policy entry that the app channels require on the first screen: it
// opens the channel's own privacy page. This build sells no ad removal, so the privacy
// holder keeps no no-ads button.
#include "content/scenes/Scenes.h"
#include "content/scenes/UiKit.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Button.h"
#include "game/ads/SmallAdWidgets.h"

namespace content::scenes {

void BuildPrivacyEntry() {
  engine::GameObject* menu = engine::GameObject::Find("PreStartCanvas");
  if (!menu) {
    engine::Debug::LogError("PrivacyEntry: the game scene has no PreStartCanvas");
    return;
  }
  engine::Button* privacy = ui::MakeButton("btnPrivacy", &menu->transform(), "隐私政策", {1, 0}, {220, 80},
                                           {0.6f, 0.64f, 0.72f, 1}, {-130, 50});
  privacy->onClick.AddPersistent([] {
    if (auto* core = engine::sdk::Sdk::Channel().Core()) core->OpenPrivacyPolicy();
  });
  auto* gdpr = menu->AddComponent<OpenGdpr>();
  gdpr->privacyButton = &privacy->gameObject();
}

}  // namespace content::scenes
