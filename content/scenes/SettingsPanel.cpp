// The settings panel: sound and vibration switches, the language, the channel's service
// entries (texts of the channel features stay in Chinese, as the channels require), and
// the gear button on the menu that opens it.
#include "content/scenes/SettingsPanel.h"

#include <array>

#include "content/Wiring.h"
#include "content/scenes/Localize.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SynthSounds.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/OnEnableDisableAction.h"
#include "game/presentation/PlaySoundClip.h"
#include "game/presentation/SettingsManager.h"

namespace content::scenes {

namespace {

using engine::GameObject;

// The order the language button steps through: English, Chinese, then the rest.
constexpr std::array<int, 14> kLanguageOrder = {0, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Every button of the panel ticks.
void Tick(engine::Button* b) {
  // The sound component goes on the button's own object, and its call is added to the click ahead
  // of the handler that the callers add afterwards. The cast picks the PlaySound that takes no
  // arguments.
  auto* clip = b->gameObject().AddComponent<PlaySoundClip>();
  clip->selectedSoundID = kSoundButton;
  b->onClick.AddPersistent(clip, static_cast<void (PlaySoundClip::*)()>(&PlaySoundClip::PlaySound));
}

engine::Button* Button(const char* name, engine::Transform* parent, const char* text, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Color color, engine::Vector2 offset = {}) {
  engine::Button* b = ui::MakeButton(name, parent, text, anchor, size, color, offset);
  Tick(b);
  return b;
}

// A switch button with its two states as children; the manager shows one of them.
engine::Button* Switch(const char* name, engine::Transform* parent, float y, const char* onName,
                       const char* offName, GameObject*& on, GameObject*& off) {
  // The button's own image is the click target. Both state images lie over its centre with
  // raycasts turned off, so a press on either still reaches the button.
  engine::Image* image = ui::MakeImage(name, parent, {0.7f, y}, {260, 110}, {0.9f, 0.92f, 0.95f, 1}, 55);
  auto* button = image->gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  Tick(button);
  engine::Image* onImage =
      ui::MakeImage(onName, &image->transform(), {0.5f, 0.5f}, {}, {0.2f, 0.75f, 0.4f, 1}, 55);
  onImage->SetRaycastTarget(false);
  ui::Localize(ui::MakeLabel("Text", &onImage->transform(), "ON", 52, engine::Color::white()), "ON");
  engine::Image* offImage =
      ui::MakeImage(offName, &image->transform(), {0.5f, 0.5f}, {}, {0.6f, 0.63f, 0.7f, 1}, 55);
  offImage->SetRaycastTarget(false);
  ui::Localize(ui::MakeLabel("Text", &offImage->transform(), "OFF", 52, engine::Color::white()), "OFF");
  // The objects go back through the references. Callers pass fields of SettingsManager, so the
  // manager holds both states before its click handler is attached to the returned button.
  on = &onImage->gameObject();
  off = &offImage->gameObject();
  return button;
}

// Steps to the next entry of kLanguageOrder and wraps at the end: ID 0 at index 0 leads to index
// 1, ID 13, while ID 12 at index 13 gives (13 + 1) % 14 = 0, ID 0 again. An ID that is not in the
// list leaves the index at 14, and 15 % 14 = 1 selects ID 13.
void NextLanguage() {
  LocalizationManager* lm = LocalizationManager::Instance();
  if (!lm) return;
  size_t at = 0;
  while (at < kLanguageOrder.size() && kLanguageOrder[at] != lm->currentLanguageID) ++at;
  lm->SetNewLanguageID(kLanguageOrder[(at + 1) % kLanguageOrder.size()]);
  // The preferences are saved before the active scene is loaded again, so the new choice is stored
  // by the time the screens are rebuilt.
  engine::PlayerPrefs::Save();
  // Every text starts again in the new language.
  engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex());
}

}  // namespace

// Builds the panel hidden, wires it to the shared settings values, then adds the gear, for which
// PreStartCanvas has to exist. Opening and closing both go through SetActive on the panel object,
// because the component that drives UIOpen sits there; hiding just the box inside it would leave
// that flag set.
void BuildSettings() {
  engine::Canvas* canvas = ui::MakeCanvas("SettingsCanvas", 40);
  engine::Image* panel =
      ui::MakeImage("SettingsPanel", &canvas->transform(), {0.5f, 0.5f}, {}, ui::Palette::Shade());
  GameObject* panelGo = &panel->gameObject();
  engine::Image* box =
      ui::MakeImage("SettingsBox", &panel->transform(), {0.5f, 0.5f}, {900, 1280}, ui::Palette::Panel(), 56);
  engine::Transform* b = &box->transform();
  ui::Localize(
      ui::MakeLabel("SettingsTitle", b, "SETTINGS", 88, ui::Palette::Ink(), {0.5f, 0.91f}, {800, 140}),
      "SETTINGS");

  // The shared "a panel is open" flag follows the panel.
  auto* shown = panelGo->AddComponent<OnEnableDisableAction>();
  shown->OnEnableAction.AddPersistent(Bool("UIOpen"), &DataSystem::BoolValue::SetMyValue, true);
  shown->OnDisableAction.AddPersistent(Bool("UIOpen"), &DataSystem::BoolValue::SetMyValue, false);
  auto* settings = panelGo->AddComponent<SettingsManager>();
  settings->soundOn = Bool("SoundOn");
  settings->vibrationOn = Bool("VibrationOn");
  settings->OnTriggerSave = Event("OnTriggerSave");

  ui::Localize(ui::MakeLabel("SoundLabel", b, "SOUND", 60, ui::Palette::Ink(), {0.3f, 0.77f}, {400, 110}),
               "SOUND");
  // Switch writes the two state objects into SettingsManager and returns the button, whose click
  // then calls SoundChange; the vibration row works the same way with its own pair.
  Switch("btnSound", b, 0.77f, "SoundOn", "SoundOff", settings->SoundOn, settings->SoundOff)
      ->onClick.AddPersistent(settings, &SettingsManager::SoundChange);
  ui::Localize(
      ui::MakeLabel("VibrationLabel", b, "VIBRATION", 60, ui::Palette::Ink(), {0.3f, 0.66f}, {400, 110}),
      "VIBRATION");
  Switch("btnVibration", b, 0.66f, "VibeOn", "VibeOFF", settings->VibeOn, settings->VibeOFF)
      ->onClick.AddPersistent(settings, &SettingsManager::VibrationChange);
  ui::Localize(
      ui::MakeLabel("LanguageLabel", b, "LANGUAGE", 60, ui::Palette::Ink(), {0.3f, 0.55f}, {400, 110}),
      "LANGUAGE");
  engine::Button* language =
      Button("btnLanguage", b, "English", {0.7f, 0.55f}, {260, 110}, {0.3f, 0.62f, 0.95f, 1});
  // The face shows the LANGUAGE_NAME text of the language in use. It changes with the scene reload
  // in NextLanguage, which builds this button anew.
  ui::LocalizeButton(&language->gameObject(), "LANGUAGE_NAME");
  language->onClick.AddPersistent(NextLanguage);

  const engine::Color service{0.55f, 0.6f, 0.7f, 1};
  engine::Button* feedback = Button("userFeedback", b, "意见反馈", {0.5f, 0.43f}, {560, 100}, service);
  // Core() is checked at each press; when the channel has none, the press only plays the tick.
  feedback->onClick.AddPersistent([] {
    if (auto* core = engine::sdk::Sdk::Channel().Core()) core->OpenFeedback();
  });
  settings->userFeedback = &feedback->gameObject();
  engine::Button* kf = Button("kf", b, "联系客服", {0.5f, 0.34f}, {560, 100}, service);
  kf->onClick.AddPersistent([] {
    if (auto* core = engine::sdk::Sdk::Channel().Core()) core->OpenFeedback();
  });
  settings->kf = &kf->gameObject();
  settings->fkEmail = ui::MakeLabel("fkEmail", b, "", 40, ui::Palette::Ink(), {0.5f, 0.27f}, {800, 70});
  Button("btnSettingsPrivacy", b, "隐私政策", {0.28f, 0.19f}, {360, 100}, service)
      ->onClick.AddPersistent(settings, &SettingsManager::OnClickPrivacyPolicy);
  Button("btnSettingsAgreement", b, "用户协议", {0.72f, 0.19f}, {360, 100}, service)
      ->onClick.AddPersistent(settings, &SettingsManager::OnClickUserAgreement);
  engine::Button* close =
      Button("btnCloseSettings", b, "CLOSE", {0.5f, 0.07f}, {480, 120}, ui::Palette::Primary());
  ui::LocalizeButton(&close->gameObject(), "CLOSE");
  close->onClick.AddPersistent(panelGo, &GameObject::SetActive, false);
  // Hidden last, when the children and their handlers are in place; the gear below shows it.
  panelGo->SetActive(false);

  // The gear on the menu, top left, beside the level label.
  GameObject* menu = GameObject::Find("PreStartCanvas");
  // Without the menu the panel stays built but hidden, with no button here to open it.
  if (!menu) {
    engine::Debug::LogError("Settings: no PreStartCanvas for the settings button");
    return;
  }
  // Anchored to the top left corner, the button is moved 105 units right and 190 down.
  engine::Button* open = Button("btnSettings", &menu->transform(), "⚙", {0, 1}, {130, 130},
                                {0.3f, 0.62f, 0.95f, 1}, {105, -190});
  open->onClick.AddPersistent(panelGo, &GameObject::SetActive, true);
}

}  // namespace content::scenes
