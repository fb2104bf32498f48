// The testers' tools in the game scene: adaptive quality and the frame cap (always), the
// debug line, and the debug-options and GM panels with their openers, the frame-time
// display and the frame counter, which show only while the debug switch is on. Also the
// props load-test scene the debug options open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Wiring.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/UiKit.h"
#include "content/values/Values.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"
#include "game/diagnostics/CanvasDebug.h"
#include "game/diagnostics/CheckQualitySettings.h"
#include "game/diagnostics/DebugOptions.h"
#include "game/diagnostics/DebugQuality.h"
#include "game/diagnostics/DebugSwitchGate.h"
#include "game/diagnostics/FPSDisplayer.h"
#include "game/diagnostics/GMPlanel.h"
#include "game/diagnostics/PropsManager.h"
#include "game/diagnostics/TargetFrameRATE.h"
#include "game/presentation/ButtonBinder.h"

namespace content::scenes {

namespace {

using engine::GameObject;

constexpr const char* kPropPrefab = "Debug/LoadTestProp";
// The number the props test button gives to LoadScene; it must match the place under which the
// load-test scene is registered.
constexpr int kLoadTestScene = 3;

const engine::Color kTool{0.36f, 0.4f, 0.52f, 1};
const engine::Color kOn{0.2f, 0.68f, 0.4f, 1};
// Besides marking a switch that is off, this colours the input hints, and the switch buttons until
// a first refresh paints their real state.
const engine::Color kOff{0.62f, 0.64f, 0.7f, 1};

// A one-line text entry with a hint shown while it is empty.
engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, const std::string& hint,
                              engine::Vector2 size, engine::Vector2 offset) {
  engine::Image* back = ui::MakeImage(name, parent, {0.5f, 0.5f}, size, engine::Color::white(), 16, offset);
  auto* field = back->gameObject().AddComponent<engine::InputField>();
  field->SetTargetGraphic(back);
  // Twelve characters hold any 32-bit integer, the longest being -2147483648 with eleven.
  field->SetCharacterLimit(12);
  engine::PackageText* text =
      ui::MakeLabel("Text", &back->transform(), "", size.y * 0.5f, ui::Palette::Ink());
  engine::PackageText* shown = ui::MakeLabel("Hint", &back->transform(), hint, size.y * 0.45f, kOff);
  field->SetTextComponent(text);
  field->SetHint(shown);
  return field;
}

void SendDebugLine(const std::string& text) {
  if (CanvasDebug* line = CanvasDebug::AInstance()) line->SetText(text);
}

// These components sit on an object of their own, apart from the debug canvas, so the debug
// switch's gate does not touch them.
void BuildQuality() {
  auto* go = engine::GameObject::Create("QualitySettings");
  auto* check = go->AddComponent<CheckQualitySettings>();
  check->lastAverageFrames = Int("LastAverageFrames");
  check->qualityIndex = Int("QualityIndex");
  go->AddComponent<TargetFrameRATE>();
}

// The value names the BoolValue that a button shows; set is the DebugOptions member that its click
// calls. The two names do not always match: UseShop goes with UseShopHandler and UseDebugPannel
// with UseDebug, so check both halves when adding a row.
struct SwitchEntry {
  const char* value;
  void (GameLogic::DebugOptions::*set)(bool);
};

// The switches in the order the panel lists them, each with the setter that keeps the
// exclusive pairs apart.
const SwitchEntry kSwitches[] = {
    {"UseBaseEnd", &GameLogic::DebugOptions::UseBaseEnd},
    {"UseSpinWheelEnd", &GameLogic::DebugOptions::UseSpinWheelEnd},
    {"UseBaseEndMoneyMultiplier", &GameLogic::DebugOptions::UseBaseEndExtraMoney},
    {"UseVerticality", &GameLogic::DebugOptions::UseVerticality},
    {"UseEnemyObstacles", &GameLogic::DebugOptions::UseEnemyObstacles},
    {"UseZonning", &GameLogic::DebugOptions::UseZonning},
    {"UseExtraLifeRW", &GameLogic::DebugOptions::UseExtraLifeRW},
    {"UseShop", &GameLogic::DebugOptions::UseShopHandler},
    {"UseCutPercentage", &GameLogic::DebugOptions::UseCutPercentage},
    {"UseCustomLevel", &GameLogic::DebugOptions::UseCustomLevel},
    {"UseDiamonds", &GameLogic::DebugOptions::UseDiamonds},
    {"UseBonusLevel", &GameLogic::DebugOptions::UseBonusLevel},
    {"UseCutMultiplier", &GameLogic::DebugOptions::UseCutMultiplier},
    {"UseDebugPannel", &GameLogic::DebugOptions::UseDebug},
};

// Each string is at once the object's name, the button's text and the key given to ApplyPreset, so
// a spelling changed here, even that of ABSpinnWheel, must be changed there too.
const char* const kPresetNames[] = {"ABBaseGame",
                                    "ABShop",
                                    "ABBaseExtraMoney",
                                    "ABSpinnWheel",
                                    "ABEnemyObstacles",
                                    "ABCutPercentage",
                                    "ABCustomLevel",
                                    "ABDiamonds",
                                    "ABBonusLevel",
                                    "ABUseKitchenAndBedroom",
                                    "ABUseBaseKitchenAndBedroom",
                                    "ABUseCutMultiplier",
                                    "TotalReset"};

// One button per A/B test, green while it passes; a click flips the test and turns the
// debug switch on. Opened from the debug options.
GameObject* BuildAbTestsPanel(engine::Transform* root, GameLogic::DebugOptions* options) {
  // The full-screen shade is the panel's root and is what the function returns, so hiding it takes
  // the whole panel. It hangs directly under the given root, not inside the debug options, so
  // closing those does not close it.
  engine::Image* panel = ui::MakeImage("ABTestsPanel", root, {0.5f, 0.5f}, {}, ui::Palette::Shade());
  engine::Image* box =
      ui::MakeImage("ABTestsBox", &panel->transform(), {0.5f, 0.5f}, {1020, 1160}, ui::Palette::Panel(), 40);
  engine::Transform* t = &box->transform();
  ui::MakeLabel("ABTestsTitle", t, "A/B TESTS", 56, ui::Palette::Ink(), {0.5f, 0.5f}, {900, 80}, {0, 510});
  engine::Ref<GameLogic::DebugOptions> ref(options);
  int i = 0;
  for (const std::string& name : ABTestNames()) {
    // Two columns filled left to right: i / 2 drops the remainder, so tests 4 and 5 share row 2.
    // Test 5 is odd and lands at x 250, y 420 - 84 * 2 = 252.
    const engine::Vector2 at{i % 2 ? 250.f : -250.f, 420.f - 84.f * static_cast<float>(i / 2)};
    // Cuts the last six characters without checking what they are. A name of six or fewer is shown
    // whole: with five, size() - 6 would wrap round to a huge unsigned number, and with six the
    // label would be empty.
    const std::string shown = name.size() > 6 ? name.substr(0, name.size() - 6) : name;  // less "ABTest"
    engine::Button* b = ui::MakeButton("ab_" + name, t, shown, {0.5f, 0.5f}, {480, 72}, kOff, at);
    auto* binder = b->gameObject().AddComponent<ButtonBinder>();
    binder->myTest = Db().Get<ABTest>(name.c_str());
    binder->active = kOn;
    binder->inActive = kOff;
    binder->useDebug = [ref](bool on) {
      if (ref) ref->UseDebug(on);
    };
    ++i;
  }
  engine::Ref<GameObject> panelRef(&panel->gameObject());
  ui::MakeButton("btnAbTestsClose", t, "CLOSE", {0.5f, 0.5f}, {480, 80}, ui::Palette::Ink(), {0, -500})
      ->onClick.AddPersistent([panelRef] {
        if (panelRef) panelRef->SetActive(false);
      });
  panel->gameObject().SetActive(false);
  return &panel->gameObject();
}

// `refresh` re-reads the switches into their buttons; the opener calls it.
GameLogic::DebugOptions* BuildDebugOptions(engine::Transform* root, DebugQuality* counter,
                                           std::function<void()>& refreshOut, GameObject*& abTestsOut) {
  engine::Image* panel = ui::MakeImage("DebugOptionsPanel", root, {0.5f, 0.5f}, {}, ui::Palette::Shade());
  engine::Image* box = ui::MakeImage("DebugOptionsBox", &panel->transform(), {0.5f, 0.5f}, {1020, 1800},
                                     ui::Palette::Panel(), 40);
  engine::Transform* t = &box->transform();
  ui::MakeLabel("DebugOptionsTitle", t, "DEBUG OPTIONS", 56, ui::Palette::Ink(), {0.5f, 0.5f}, {900, 80},
                {0, 840});

  // The values bound here carry the names listed in kSwitches, so a setter and its button work on
  // the same switch. Field and value names differ in places: useSpinningEnd holds UseSpinWheelEnd,
  // and useBaseEndDoubleMoney holds UseBaseEndMoneyMultiplier.
  auto* o = panel->gameObject().AddComponent<GameLogic::DebugOptions>();
  o->mainScore = Int("MainScore");
  o->playerLevel = Int("PlayerLevel");
  o->useShop = Bool("UseShop");
  o->useBaseEnd = Bool("UseBaseEnd");
  o->useSpinningEnd = Bool("UseSpinWheelEnd");
  o->useBaseEndDoubleMoney = Bool("UseBaseEndMoneyMultiplier");
  o->useEnemyObstacles = Bool("UseEnemyObstacles");
  o->useZonning = Bool("UseZonning");
  o->useVerticality = Bool("UseVerticality");
  o->useExtraLifeRW = Bool("UseExtraLifeRW");
  o->useCustomLevel = Bool("UseCustomLevel");
  o->useCutPercentage = Bool("UseCutPercentage");
  o->useDiamonds = Bool("UseDiamonds");
  o->useBonusLevel = Bool("UseBonusLevel");
  o->useCutMultiplier = Bool("UseCutMultiplier");
  o->currentWorld = Int("CurrentWorld");
  o->USEDEBUGPANNEL = Bool("UseDebugPannel");
  o->restart = Db().Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  o->OnTrigerSave = Event("OnTriggerSave");
  o->GameSuccess = Event("OnGameSuccess");
  engine::Ref<GameLogic::DebugOptions> ref(o);

  // One button per switch, coloured and labelled with its state; every click re-reads all.
  auto buttons =
      std::make_shared<std::vector<std::pair<engine::Ref<engine::Button>, DataSystem::BoolValue*>>>();
  // The list is held by shared pointer because refresh is copied into the click handlers while the
  // loop below is still filling it, and once more for the opener. All copies see the one list; a
  // list captured by value here would have stayed empty.
  auto refresh = [buttons] {
    for (auto& [b, v] : *buttons) {
      if (!b || !v) continue;
      const bool on = v->MyValue();
      // The search includes inactive objects, since the opener refreshes before it shows the
      // panel.
      if (auto* label = b->gameObject().GetComponentInChildren<engine::TextBase>(true))
        label->SetText(v->name() + (on ? ": on" : ": off"));
      if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->SetColor(on ? kOn : kOff);
    }
  };
  int i = 0;
  for (const SwitchEntry& s : kSwitches) {
    // Fourteen switches fill seven rows, from y 740 down to 236. An eighth row would fall at 152
    // and run into the presets, which start at 130 and are 72 high.
    const engine::Vector2 at{i % 2 ? 250.f : -250.f, 740.f - 84.f * static_cast<float>(i / 2)};
    engine::Button* b =
        ui::MakeButton(std::string("sw_") + s.value, t, s.value, {0.5f, 0.5f}, {480, 72}, kOff, at);
    DataSystem::BoolValue* value = Bool(s.value);
    buttons->emplace_back(b, value);
    const auto set = s.set;
    const std::string name = s.value;
    // A click asks the setter for the opposite of the current value. A setter can change a second
    // switch too, so all buttons are read again, not just this one. The debug line gives the state
    // asked for, the button the state found afterwards.
    b->onClick.AddPersistent([ref, value, set, name, refresh] {
      if (!ref || !value) return;
      const bool on = !value->MyValue();
      ((*ref).*set)(on);
      SendDebugLine(name + (on ? " on" : " off"));
      refresh();
    });
    ++i;
  }
  i = 0;
  for (const char* preset : kPresetNames) {
    // Thirteen presets fill seven rows, from y 130 down to -374, with one place free in the last.
    // An eighth row would fall at -458 and run into the inputs at -480.
    const engine::Vector2 at{i % 2 ? 250.f : -250.f, 130.f - 84.f * static_cast<float>(i / 2)};
    engine::Button* b =
        ui::MakeButton(preset, t, preset, {0.5f, 0.5f}, {480, 72}, ui::Palette::Primary(), at);
    const std::string name = preset;
    b->onClick.AddPersistent([ref, name] {
      SendDebugLine(name);
      if (ref) ref->ApplyPreset(name);
    });
    ++i;
  }

  o->inpt_playerLevel = MakeInput("inpt_playerLevel", t, "level", {480, 80}, {-250, -480});
  o->inpt_curentWorld = MakeInput("inpt_curentWorld", t, "world (0, 1, 2, 100)", {480, 80}, {250, -480});
  o->inpt_playerLevel->onEndEdit.AddPersistent(o, &GameLogic::DebugOptions::OnInputPlayerLevel);
  o->inpt_curentWorld->onEndEdit.AddPersistent(o, &GameLogic::DebugOptions::OnInputCurentWorldChange);

  ui::MakeButton("btnGiveMoney", t, "+100000", {0.5f, 0.5f}, {310, 80}, kTool, {-330, -590})
      ->onClick.AddPersistent(o, &GameLogic::DebugOptions::GiveMoney);
  // The rank buttons call the frame counter, which lives outside this panel, so BuildMeters has to
  // run first to supply it.
  ui::MakeButton("btnQualityUp", t, "rank +", {0.5f, 0.5f}, {310, 80}, kTool, {0, -590})
      ->onClick.AddPersistent(counter, &DebugQuality::Inc);
  ui::MakeButton("btnQualityDown", t, "rank -", {0.5f, 0.5f}, {310, 80}, kTool, {330, -590})
      ->onClick.AddPersistent(counter, &DebugQuality::Dec);
  engine::Button* loadTest =
      ui::MakeButton("btnLoadTest", t, "props test", {0.5f, 0.5f}, {310, 80}, kTool, {-330, -700});
  loadTest->onClick.AddPersistent([] { engine::SceneManager::LoadScene(kLoadTestScene); });
  abTestsOut = BuildAbTestsPanel(root, o);
  engine::Ref<GameObject> abPanel(abTestsOut);
  ui::MakeButton("btnAbTests", t, "A/B tests", {0.5f, 0.5f}, {310, 80}, kTool, {0, -700})
      ->onClick.AddPersistent([abPanel] {
        if (abPanel) abPanel->SetActive(true);
      });
  engine::Ref<engine::GameObject> panelRef(&panel->gameObject());
  engine::Button* close =
      ui::MakeButton("btnDebugClose", t, "CLOSE", {0.5f, 0.5f}, {310, 80}, ui::Palette::Ink(), {330, -700});
  // DebugClosed runs while the panel is still active, just as the opener calls DebugOppened after
  // activating it. Swapping the two steps would call it on an inactive object.
  close->onClick.AddPersistent([ref, panelRef] {
    if (ref) ref->DebugClosed();
    if (panelRef) panelRef->SetActive(false);
  });

  panel->gameObject().SetActive(false);
  refreshOut = refresh;
  return o;
}

// The GM component sits on the shade, so handing its object to NativeAdManger in BuildDiagnostics
// hands over the whole panel. The panel starts hidden and has a close button but no opener of its
// own.
GMPlanel* BuildGmPanel(engine::Transform* root) {
  engine::Image* panel = ui::MakeImage("GMPanel", root, {0.5f, 0.5f}, {}, ui::Palette::Shade());
  engine::Image* box =
      ui::MakeImage("GMBox", &panel->transform(), {0.5f, 0.5f}, {900, 980}, ui::Palette::Panel(), 40);
  engine::Transform* t = &box->transform();
  ui::MakeLabel("GMTitle", t, "GM", 64, ui::Palette::Ink(), {0.5f, 0.5f}, {800, 90}, {0, 400});
  auto* gm = panel->gameObject().AddComponent<GMPlanel>();
  gm->mainScorec = Int("MainScore");
  gm->LevelValue = Int("PlayerLevel");
  gm->noAdState = ui::MakeLabel("GMNoAd", t, "", 40, ui::Palette::Ink(), {0.5f, 0.5f}, {800, 70}, {0, 310});
  gm->level = MakeInput("GMLevel", t, "关卡", {520, 90}, {-140, 190});
  ui::MakeButton("btnSkipLevel", t, "跳关", {0.5f, 0.5f}, {240, 90}, ui::Palette::Primary(), {270, 190})
      ->onClick.AddPersistent(gm, &GMPlanel::SkipLevel);
  ui::MakeButton("btnAddCoin", t, "加金币", {0.5f, 0.5f}, {520, 100}, kTool, {0, 50})
      ->onClick.AddPersistent(gm, &GMPlanel::AddCoin);
  ui::MakeButton("btnCleanUp", t, "清除数据", {0.5f, 0.5f}, {520, 100}, kTool, {0, -90})
      ->onClick.AddPersistent(gm, &GMPlanel::CleanUp);
  engine::Ref<engine::GameObject> panelRef(&panel->gameObject());
  engine::Button* close =
      ui::MakeButton("btnGMClose", t, "关闭", {0.5f, 0.5f}, {520, 100}, ui::Palette::Ink(), {0, -300});
  close->onClick.AddPersistent([panelRef] {
    if (panelRef) panelRef->SetActive(false);
  });
  panel->gameObject().SetActive(false);
  return gm;
}

// The frame time along the bottom and the frame counter at the top right.
DebugQuality* BuildMeters(engine::Transform* root, std::vector<engine::Ref<engine::GameObject>>& shown) {
  // Serves both scenes and reports the two labels through shown. The game scene passes them on to
  // the gate; the load test drops the list, so there the meters stay visible whatever the debug
  // switch says.
  engine::PackageText* time = ui::MakeLabel("FrameTime", root, "", 38, engine::Color::white());
  auto* fps = time->gameObject().AddComponent<Tarvex::Analysis::FPSDisplayer>();
  fps->label = time;
  engine::PackageText* count =
      ui::MakeLabel("FrameCounter", root, "", 36, engine::Color::white(), {1, 1}, {360, 60}, {-190, -40});
  count->SetAlignment(engine::TextAnchor::MiddleRight);
  auto* counter = count->gameObject().AddComponent<DebugQuality>();
  counter->frameRate = count;
  shown.emplace_back(&time->gameObject());
  shown.emplace_back(&count->gameObject());
  return counter;
}

void RegisterLoadTestProp() {
  engine::Resources::Instance().RegisterPrefab(kPropPrefab, [] {
    auto* go = engine::GameObject::Create("LoadTestProp");
    // The static mesh is made on the first call and shared by later ones, so a test with many
    // props does not build a sphere for each call. The material is created anew on each call.
    static const auto mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(2, 10, 20));
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create({0.95f, 0.55f, 0.35f, 1}, "LoadTestProp"));
    return go;
  });
}

}  // namespace

// The meters come before the debug options, whose rank buttons need the counter, and the gate
// comes last because it takes the openers and panels made above it.
void BuildDiagnostics() {
  BuildQuality();
  engine::Canvas* canvas = ui::MakeCanvas("DebugCanvas", 90);
  engine::Transform* root = &canvas->transform();

  engine::PackageText* line =
      ui::MakeLabel("DebugLine", root, "", 34, ui::Palette::Ink(), {0.5f, 1}, {1040, 60}, {0, -110});
  auto* debugLine = line->gameObject().AddComponent<CanvasDebug>();
  debugLine->textMessage = line;

  // Collects what shows while the debug switch is on: the two meters, then the two openers. The
  // debug line is not added, so the gate does not govern it.
  std::vector<engine::Ref<engine::GameObject>> shown;
  DebugQuality* counter = BuildMeters(root, shown);
  std::function<void()> refresh;
  GameObject* abTests = nullptr;
  GameLogic::DebugOptions* options = BuildDebugOptions(root, counter, refresh, abTests);
  GMPlanel* gm = BuildGmPanel(root);
  // With no ad manager at this point the GM panel is not handed over, and this function does not
  // try again, so the manager has to be made first for the GM button to reach the panel.
  if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->GM = &gm->gameObject();

  engine::Button* openDebug = ui::MakeButton("DebugButton", root, "DBG", {0, 1}, {150, 80}, kTool, {95, -50});
  engine::Ref<GameLogic::DebugOptions> optionsRef(options);
  // The refresh comes first so that the panel appears with the current states, which may have
  // changed since it was last open. DebugOppened comes last, on an object that is already active.
  openDebug->onClick.AddPersistent([optionsRef, refresh] {
    if (!optionsRef) return;
    refresh();
    optionsRef->gameObject().SetActive(true);
    optionsRef->DebugOppened();
  });
  engine::Button* openGm = ui::MakeButton("GMButton", root, "GM", {0, 1}, {150, 80}, kTool, {260, -50});
  openGm->onClick.AddPersistent([] {
    if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->OpenGM();
  });
  shown.emplace_back(&openDebug->gameObject());
  shown.emplace_back(&openGm->gameObject());

  auto* gate = canvas->gameObject().AddComponent<DebugSwitchGate>();
  gate->debugSwitch = Bool("UseDebugPannel");
  gate->openers = std::move(shown);
  // The A/B panel is listed by itself because it is a sibling of the debug options; hiding those
  // alone would leave it on the screen.
  gate->closeWhenOff = {&options->gameObject(), &gm->gameObject(), abTests};
}

// The scene makes its own camera and light. The prop is registered first because LoadPrefab asks
// for it by the same path further down.
void BuildLoadTestScene() {
  RegisterLoadTestProp();
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 40, -60});
  // From 40 up and 60 back, the view drops 45 over 150 forward, which is about 17 degrees below
  // the horizontal.
  cam->transform().LookAt({0, -5, 90});
  cam->AddComponent<engine::Camera>();
  auto* light = engine::GameObject::Create("Directional Light");
  light->transform().SetEulerAngles({50, -30, 0});
  light->AddComponent<engine::Light>();

  auto* props = engine::GameObject::Create("PropsManager")->AddComponent<PropsManager>();
  props->prop = engine::Resources::Instance().LoadPrefab(kPropPrefab);

  engine::Canvas* canvas = ui::MakeCanvas("LoadTestCanvas", 10);
  std::vector<engine::Ref<engine::GameObject>> shown;
  BuildMeters(&canvas->transform(), shown);
  engine::Button* back = ui::MakeButton("btnLoadTestBack", &canvas->transform(), "BACK", {0.5f, 0.08f},
                                        {420, 130}, ui::Palette::Primary());
  // The restart asset is looked up at the click, not kept from the build, and the button does
  // nothing when it is not found.
  back->onClick.AddPersistent([] {
    if (auto* restart = engine::AssetDatabase::Instance().Get<DataSystem::RestartScriptableObject>(
            "RestartScriptableObject"))
      restart->LoadScene(DataSystem::RestartScriptableObject::kGameScene);
  });
}

}  // namespace content::scenes
