// Scene 1: the game scene. The data center loads first, then the managers, the
// initialisation chain (A/B switches, then the pre-start canvas that waits for the tap),
// the course floor, the menu and a simple end panel.
#include "content/Wiring.h"
#include "content/course/TestCourse.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ShopObjects.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/WorldObjects.h"
#include "content/values/Values.h"
#include "engine/core/AssetDatabase.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/abtest/ABTestingManager.h"
#include "game/ads/AddsManager.h"
#include "game/ads/CheckAddAvailability.h"
#include "game/ads/GetExtraMoneyRW.h"
#include "game/ads/SmallAdWidgets.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/DataCenter.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"
#include "game/flow/GameInitializer.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLabel.h"
#include "game/flow/MenuButton.h"
#include "game/flow/PreStartCanvasHandler.h"
#include "game/flow/ReadyToStart.h"
#include "game/flow/RestartButton.h"
#include "game/flow/TapTOStartLogic.h"
#include "game/knife/BigWeapon.h"
#include "game/knife/PlayerWeaponChanger.h"
#include "game/world/LevelGeneration.h"

namespace content::scenes {

namespace {

// The managers get shared events and values by name, so objects that never see each other meet
// through the same asset. The data center is made first and returned because the A/B manager needs
// it too.
DataSystem::DataCenter* BuildManagers() {
  auto* dc = engine::GameObject::Create("DataCenter")->AddComponent<DataSystem::DataCenter>();
  dc->dataContainers = content::SaveContainers();
  // The save event (restart, debug presets) stores the values before the next scene loads
  // them back.
  Listen(&dc->gameObject(), "OnTriggerSave")
      ->OnRaiseEmpty.AddPersistent(dc, &DataSystem::DataCenter::SaveUsingSaveDataHolder);

  auto* events =
      engine::GameObject::Create("GlobalEventHolder")->AddComponent<DataSystem::GlobalEventHolder>();
  // The text is the link to the asset and the compiler can't check it, so a renamed event has to
  // be changed here and at its Listen calls together.
  events->OnTargetCutInform = Event("OnTargetCutInform");
  events->OnItargetableRaise = Event("OnItargetableRaise");
  events->OnTargetCut = Event("OnTargetCut");
  events->OnLevelCutPercentage = Event("OnLevelCutPercentage");
  events->OnPopValueRequest = Event("OnPopValueRequest");
  events->OnFillUpKnifePlayed = Event("OnFillUpKnifePlayed");
  events->ProgressionKnifeUnlocked = Event("ProgressionKnifeUnlocked");
  events->OnShopRefresh = Event("OnShopRefresh");
  events->OnBonusWorldReady = Event("OnBonusWorldReady");
  events->OnTargetCutPositionMultiplierScenario = Event("OnTargetCutPositionMultiplierScenario");
  events->OnCheckPointReached = Event("OnCheckPointReached");
  events->OnGameSuccess = Event("OnGameSuccess");
  events->OnCoinCollectionStarted = Event("OnCoinCollectionStarted");
  events->OnMaxMultiplierReached = Event("OnMaxMultiplierReached");
  events->OnLevelGenerated = Event("OnLevelGenerated");
  events->OnTargetCutCustomScore = Event("OnTargetCutCustomScore");
  events->_DebugOnButtonBinderClicked = Event("_DebugOnButtonBinderClicked");
  events->OnGameOffLine = Event("OnGameOffLine");

  auto* gm = engine::GameObject::Create("GameManager")->AddComponent<QuilloManagers::GameManager>();
  gm->GameStarted = Bool("GameStarted");
  gm->GameOver = Bool("GameOver");
  gm->UseBonusLevel = Bool("UseBonusLevel");
  gm->BonusLevelActive = Bool("BonusLevelActive");
  gm->currentBonusLevel = Int("CurrentBonusLevel");
  gm->playerlevel = Int("PlayerLevel");
  gm->worldChangeInterval = Int("WorldChangeInterval");

  auto* ads = engine::GameObject::Create("AddsManager")->AddComponent<QuilloManagers::AddsManager>();
  ads->UseInterstitial = Bool("UseInterstitial");
  ads->UseRewardVideo = Bool("UseRewardVideo");
  ads->OnRestartRequested = Event("OnRestartRequested");
  ads->OnGetExtraMoneyPlayed = Event("OnGetExtraMoneyPlayed");
  ads->OnGetExtraThrowPlayed = Event("OnGetExtraThrowPlayed");
  ads->OnDoubleMoneyPlayed = Event("OnDoubleMoneyPlayed");
  ads->OnInterstitialCompleted = Event("OnInterstitialCompleted");
  // The restart buttons fetch this same asset, so the ads manager and the buttons work on one
  // restart object.
  ads->restartScene = Db().Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  ads->playerLevel = Int("PlayerLevel");
  ads->interstitialPlayRequested = Bool("InterstitialPlayRequested");
  return dc;
}

// Takes the data center from BuildManagers, so it can't be built earlier. Each switch gets a test
// asset, except the debug panel's, which is a plain bool value.
QuilloManagers::ABTestingManager* BuildAbManager(DataSystem::DataCenter* dc) {
  auto* ab = engine::GameObject::Create("ABTestingManager")->AddComponent<QuilloManagers::ABTestingManager>();
  // BuildMenu listens to this event on the menu canvas to start its ad availability check, so the
  // canvas has to exist before the initialisation chain runs.
  ab->ONAbSetupDone = Event("ONAbSetupDone");
  ab->UseBaseEnd = Test("UseBaseEndABTest");
  ab->UseVerticalityABTest = Test("UseVerticalityABTest");
  ab->UseZonning = Test("UseZonningABTest");
  ab->UseExtraLifeRW = Test("UseExtraLifeRWABTest");
  ab->UseInterstitial = Test("UseInterstitialABTest");
  ab->UseShop = Test("UseShopABTest");
  ab->UseSpinWheelEnd = Test("UseSpinWheelEndABTest");
  ab->UseBaseEndMoneyMultiplier = Test("UseBaseEndMoneyMultiplierABTest");
  ab->UseEnemyObstacles = Test("UseEnemyObstaclesABTest");
  ab->UseCutPercentageProgressionUnlock = Test("UseCutPercentageProgressionUnlockABTest");
  ab->UseFSOnRestart = Test("UseFSOnRestartABTest");
  ab->UseBonusLevel = Test("UseBonusLevelABTest");
  ab->UseCoins = Test("UseCoinsABTest");
  ab->UseCutMultiplier = Test("UseCutMultiplierABTest");
  ab->UseMap = Test("UseMapABTest");
  ab->UseMeterRW = Test("UseMeterRWABTest");
  ab->useDebugPannel = Bool("UseDebugPannel");
  ab->dc = dc;
  return ab;
}

// Lays the course along positive z: the camera stands behind the start at z -6 and looks ahead to
// z 7.
void BuildWorld() {
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({1.6f, 3.4f, -6});
  // Aiming depends on where the camera stands, so the position is set first.
  cam->transform().LookAt({0, 0, 7});
  cam->AddComponent<engine::Camera>();

  auto* light = engine::GameObject::Create("Directional Light");
  light->transform().SetEulerAngles({50, -30, 0});
  light->AddComponent<engine::Light>();

  // The course's ground until the level world builds it: a long plank of light wood.
  auto* floor = engine::GameObject::Create("Floor");
  floor->SetTag("SafeSpot");
  const engine::Vector3 size{3, 0.4f, 24};
  // The plank is 0.4 thick, so a centre at y -0.2 puts its top at y 0. With a length of 24 around
  // z 8 it runs from z -4 to z 20.
  floor->transform().SetPosition({0, -0.2f, 8});
  floor->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::MeshBuilder::Box(size)));
  floor->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      engine::Material::Create({0.87f, 0.72f, 0.5f, 1}, "Wood"));
  // The collider takes the same size as the mesh, so what the knife hits matches what is drawn;
  // change both through the one constant.
  floor->AddComponent<engine::BoxCollider>(size);
}

// The free-coins button over the start area: a rewarded video that sets the level's extra
// reward. It shows only while its placement is ready.
void BuildExtraMoney(engine::Transform* parent) {
  // The button hangs in a holder of its own so it can be hidden while GetExtraMoneyRW, which sits
  // on the parent, stays active and can show it again.
  auto* holder = engine::GameObject::Create("moneyButtonHolder", parent);
  engine::RectTransform::Of(*holder).Stretch();
  engine::Button* button = ui::MakeButton("GetExtraMoney", &holder->transform(), "免费金币", {1, 0.8f},
                                          {300, 120}, {0.2f, 0.72f, 0.36f, 1}, {-175, 0});
  engine::Image* video =
      ui::MakeImage("switchOn", &button->transform(), {0, 1}, {64, 64}, {0.95f, 0.25f, 0.3f, 1}, 32);
  // The badge covers a corner of the button and would otherwise take the taps meant for it.
  video->SetRaycastTarget(false);
  auto* icon = button->gameObject().AddComponent<ADIconShow>();
  icon->switchOn = &video->gameObject();

  auto* extra = parent->gameObject().AddComponent<GetExtraMoneyRW>();
  extra->moneyButtonHolder = holder;
  extra->mainScore = Int("MainScore");
  extra->extraScoreValue = Int("ExtraScore");
  // The reward is the request's own (see GetExtraMoneyRW): no listener here grants it again.
  button->onClick.AddPersistent(extra, &GetExtraMoneyRW::GetExtraMoney);
}

// Builds what the player sees before the run and returns the handler that BuildGameScene puts into
// the initialisation chain. Everything the start tap should clear away hangs under PreStartCanvas;
// what must outlive the tap goes on the canvas itself.
PreStartCanvasHandler* BuildMenu() {
  engine::Canvas* canvas = ui::MakeCanvas("MenuCanvas", 10);
  engine::Transform* root = &canvas->transform();
  // Placed on the canvas, not on PreStartCanvas, so hiding the start area doesn't switch it or its
  // listener off.
  auto* arrival = canvas->gameObject().AddComponent<CheckAddAvailability>();
  Listen(&canvas->gameObject(), "ONAbSetupDone")
      ->OnRaiseEmpty.AddPersistent(arrival, &CheckAddAvailability::OpenQnPush);

  auto* pre = engine::GameObject::Create("PreStartCanvas", root);
  engine::RectTransform::Of(*pre).Stretch();
  auto* handler = pre->AddComponent<PreStartCanvasHandler>();
  handler->initOrder = 2;
  pre->AddComponent<ReadyToStart>();

  // The whole screen below the top bar is the start area.
  engine::Image* area = ui::MakeImage("StartArea", &pre->transform(), {0.5f, 0.5f}, {}, {1, 1, 1, 0});
  // The area is created before the labels and buttons, so these later siblings lie over it and get
  // their own taps. Its image has alpha 0 and serves to catch the remaining ones.
  auto* tap = area->gameObject().AddComponent<TapTOStartLogic>();
  tap->level = Int("PlayerLevel");
  // Added ahead of the hide below: the handler lives on the object that the second listener
  // switches off, so it should do its work while that object is still active.
  tap->OnPointerDownEvent.AddPersistent(handler, &PreStartCanvasHandler::InitializedAndReady);
  tap->OnPointerDownEvent.AddPersistent(pre, &engine::GameObject::SetActive, false);

  // The stored level counts from zero, so a PlayerLevel of 0 reads LEVEL 1.
  const int levelNumber = Int("PlayerLevel")->MyValue() + 1;
  engine::PackageText* levelText =
      ui::MakeLabel("LevelLabel", &pre->transform(), "LEVEL " + std::to_string(levelNumber), 84,
                    ui::Palette::Ink(), {0.5f, 0.86f}, {900, 140});
  auto* levelLabel = levelText->gameObject().AddComponent<LevelLabel>();
  levelLabel->level = Int("PlayerLevel");
  levelLabel->label = levelText;
  engine::Image* badge =
      ui::MakeImage("TapToStart", &pre->transform(), {0.5f, 0.3f}, {760, 170}, ui::Palette::Primary(), 85);
  // The badge is the spot players aim for, so its taps have to fall through to StartArea, where
  // the start logic sits.
  badge->SetRaycastTarget(false);
  ui::MakeLabel("Text", &badge->transform(), "TAP TO START", 72, engine::Color::white());

  auto* menu = pre->AddComponent<MenuButton>();
  menu->playerLevel = Int("PlayerLevel");
  const engine::Color side{0.3f, 0.62f, 0.95f, 1};
  // The three side buttons hang from the left edge, 0.07 of the height apart (0.66, 0.59, 0.52).
  // An x offset of 125 with a half width of 95 leaves 30 units to the edge.
  menu->btnSign =
      &ui::MakeButton("btnSign", &pre->transform(), "签到", {0, 0.66f}, {190, 110}, side, {125, 0})
           ->gameObject();
  menu->btnTask =
      &ui::MakeButton("btnTask", &pre->transform(), "任务", {0, 0.59f}, {190, 110}, side, {125, 0})
           ->gameObject();
  menu->btnChallenge =
      &ui::MakeButton("btnChallenge", &pre->transform(), "挑战", {0, 0.52f}, {190, 110}, side, {125, 0})
           ->gameObject();
  // Parented to PreStartCanvas, so the offer goes away with the start tap.
  BuildExtraMoney(&pre->transform());
  return handler;
}

// One panel answers both outcomes, so its title says neither won nor lost. The listeners sit on
// the canvas, which stays active, while the panel alone is switched on and off.
void BuildEndPanel() {
  engine::Canvas* canvas = ui::MakeCanvas("ResultCanvas", 20);
  engine::Image* panel =
      ui::MakeImage("EndPanel", &canvas->transform(), {0.5f, 0.5f}, {}, ui::Palette::Shade());
  engine::Image* box =
      ui::MakeImage("EndBox", &panel->transform(), {0.5f, 0.5f}, {860, 620}, ui::Palette::Panel(), 48);
  ui::MakeLabel("EndTitle", &box->transform(), "LEVEL OVER", 80, ui::Palette::Ink(), {0.5f, 0.7f},
                {760, 140});
  engine::Button* button = ui::MakeButton("RestartButton", &box->transform(), "CONTINUE", {0.5f, 0.28f},
                                          {520, 150}, ui::Palette::Primary());
  auto* restart = button->gameObject().AddComponent<RestartButton>();
  restart->m_RestartObject = Db().Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  // BuildManagers ties this event to the data center's save, so progress is stored before the
  // scene is loaded again.
  restart->m_GameEvent = Event("OnTriggerSave");
  restart->m_UseFSOnRestart = Bool("UseFSOnRestart");
  button->onClick.AddPersistent(restart, &RestartButton::OnButtonClicked);
  // Hidden once its children are in place; the two end events below switch it on. A second event
  // would leave it on, as SetActive with true repeats harmlessly.
  panel->gameObject().SetActive(false);
  // The result screens take this over; until then the run's end shows this panel.
  for (const char* end : {"OnGameFailed", "OnGameSuccess"})
    Listen(&canvas->gameObject(), end)
        ->OnRaiseEmpty.AddPersistent(&panel->gameObject(), &engine::GameObject::SetActive, true);
}

// The big-weapon offer: a canvas that stays off until the start tap of its levels opens it.
BigWeapon* BuildBigWeaponOffer(engine::GameObject* knife) {
  // Sort order 30 puts the offer over the menu at 10 and the end panel at 20, so it covers both
  // while it is open.
  engine::Canvas* canvas = ui::MakeCanvas("BigWeapon", 30);
  auto* offer = canvas->gameObject().AddComponent<BigWeapon>();
  engine::Image* shade =
      ui::MakeImage("BigWeaponShade", &canvas->transform(), {0.5f, 0.5f}, {}, ui::Palette::Shade());
  engine::Image* box =
      ui::MakeImage("BigWeaponBox", &shade->transform(), {0.5f, 0.5f}, {900, 1100}, ui::Palette::Panel(), 56);
  ui::MakeLabel("BigWeaponTitle", &box->transform(), "BIG KNIFE!", 96, ui::Palette::Ink(), {0.5f, 0.86f},
                {800, 150});
  ui::MakeLabel("BigWeaponHint", &box->transform(), "A longer blade and a stronger flip for one run", 44,
                ui::Palette::Ink(), {0.5f, 0.74f}, {800, 120});
  offer->icon =
      ui::MakeImage("icon", &box->transform(), {0.3f, 0.5f}, {220, 220}, {0.86f, 0.89f, 0.93f, 1}, 30);
  offer->bigIcon =
      ui::MakeImage("bigIcon", &box->transform(), {0.68f, 0.5f}, {330, 330}, {1.0f, 0.78f, 0.25f, 1}, 40);
  offer->btnGet = ui::MakeButton("btnGet", &box->transform(), "GET IT (VIDEO)", {0.5f, 0.24f}, {620, 150},
                                 ui::Palette::Primary());
  offer->btnNoThank = ui::MakeButton("btnNoThank", &box->transform(), "No, thanks", {0.5f, 0.1f}, {420, 100},
                                     {0.6f, 0.64f, 0.72f, 1});
  offer->_canvas = canvas;
  offer->shopSelected = Int("SelectedItem");
  // Without a knife the changer keeps its default, and a knife that has no PlayerWeaponChanger
  // gives null.
  if (knife) offer->_playerWeaponChanger = knife->GetComponent<PlayerWeaponChanger>();
  // This turns off the Canvas component and not the object, so BigWeapon stays active and can be
  // asked to open later.
  canvas->SetEnabled(false);
  return offer;
}

}  // namespace

// Puts the scene together in order of need: managers before the menu that reads their values, the
// menu before the lookup of its start area, and the course before whatever takes the knife. Moving
// a call up can leave a lookup empty without a compile error.
void BuildGameScene() {
  DataSystem::DataCenter* dc = BuildManagers();
  QuilloManagers::ABTestingManager* ab = BuildAbManager(dc);
  BuildWorld();
  PreStartCanvasHandler* pre = BuildMenu();
  LevelGeneration* generation = BuildLevelWorld();
  BuildEndPanel();
  BuildDiagnostics();

  auto* init = engine::GameObject::Create("GameInitializer")->AddComponent<GameLogic::GameInitializer>();
  init->OnGameInitialized = Event("OnGameInitialized");
  // The entries follow the order the start needs: A/B switches first, then the level that may
  // depend on them, then the canvas that waits for the tap. A world without a LevelGeneration just
  // leaves its entry out.
  init->GI_initializablesList.emplace_back(ab, &ab->gameObject(), "ABTestingManager");
  if (generation)
    init->GI_initializablesList.emplace_back(generation, &generation->gameObject(), "LevelGeneration");
  init->GI_initializablesList.emplace_back(pre, &pre->gameObject(), "PreStartCanvasHandler");
  // The knife comes from the course, so the weapon offer, the shop objects and the daily panels
  // can't be built before this line.
  engine::GameObject* knife = content::BuildCourseLevel();
  engine::Ref<BigWeapon> offer(BuildBigWeaponOffer(knife));
  // Found by the name BuildMenu gave it. If the name or the component doesn't match, the tap logic
  // keeps its unset hook and the offer is not reached from the tap.
  if (engine::GameObject* area = engine::GameObject::Find("StartArea"))
    if (auto* tap = area->GetComponent<TapTOStartLogic>())
      tap->_bigWeapon = [offer](std::function<void()> onClosed) {
        // The tap logic passes a callback that has to run for the start to go on. A living offer
        // takes it over and calls back when it closes; if the offer is gone, it runs at once so
        // the tap isn't lost. An empty callback is skipped, since calling an empty std::function
        // throws.
        if (offer)
          offer->OnOpen(std::move(onClosed));
        else if (onClosed)
          onClosed();
      };
  BuildShopObjects(knife);
  BuildDailyPanels(knife);
  WireRunFlow();
  BuildLevelEndStandIns();
  BuildAbTestObjects();
  BuildPrivacyEntry();
  SyncAmbience();
}

}  // namespace content::scenes
