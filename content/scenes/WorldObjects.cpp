/*
 * Assembles the level world from code: menu bar, run bar, effect pool, then either the test course
 * loader or the level generator with its scenery, activator and firefly. The parts rarely hold
 * each other; they meet through shared value assets such as PlayerLevel and CurrentWorld, and
 * through object names looked up with Find. Scenery, activator and firefly are created switched
 * off, and the callback on OnLevelGenerated turns them on once a course exists. Worlds are
 * registered first, because the plank, the world names and the scenery prefabs are asked for later
 * in the same call.
 */
#include "content/scenes/WorldObjects.h"

#include <string>

#include "content/LaunchSettings.h"
#include "content/Wiring.h"
#include "content/course/CourseKit.h"
#include "content/course/CourseLayers.h"
#include "content/course/TestCourse.h"
#include "content/scenes/UiKit.h"
#include "content/world/FinishPiece.h"
#include "content/world/LaunchLevel.h"
#include "content/world/Scenery.h"
#include "content/world/StrideFollower.h"
#include "content/world/WorldLook.h"
#include "content/world/WorldStyle.h"
#include "content/world/Worlds.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"
#include "game/flow/GameParticlesHolder.h"
#include "game/flow/WorldHolder.h"
#include "game/presentation/FillImageHandler.h"
#include "game/world/LevelGeneration.h"
#include "game/world/LevelProgression.h"
#include "game/world/LevleLoader.h"
#include "game/world/MapSpawnHandler.h"
#include "game/world/ObjectActivatorHandler.h"
#include "game/world/ObjectPooler.h"
#include "game/world/ProceduralElementsController.h"
#include "game/world/ProgressionTracker.h"
#include "game/world/RandomFollower.h"
#include "game/world/RotateMe2Axis.h"
#include "game/world/WorldProgressionUIHandler.h"

namespace content::scenes {

namespace {

using engine::GameObject;

const engine::Prefab* Prefab(const std::string& p) { return engine::Resources::Instance().LoadPrefab(p); }

void RegisterCells() {
  auto& res = engine::Resources::Instance();
  // The three cells are registered together, so finding one means all are there and a second call
  // changes nothing.
  if (res.HasPrefab("UI/WorldCell/Empty")) return;
  auto cell = [](const char* name, engine::Vector2 size, engine::Color c, float radius) {
    // Captures by copy, because the returned factory outlives this call and runs whenever a cell
    // is instantiated. The name is a plain pointer, so it has to be a string literal, as it is in
    // the three calls below.
    return [=] {
      GameObject* go = GameObject::Create(name);
      auto* img = go->AddComponent<engine::Image>();
      img->SetColor(c);
      img->SetCornerRadius(radius);
      img->SetRaycastTarget(false);
      engine::RectTransform::Of(*go).SetSizeDelta(size);
      return go;
    };
  };
  res.RegisterPrefab("UI/WorldCell/Empty", cell("WorldCellEmpty", {88, 88}, {1, 1, 1, 0.55f}, 22));
  res.RegisterPrefab("UI/WorldCell/Fill", cell("WorldCellFill", {64, 64}, {1, 0.9f, 0.55f, 0.5f}, 16));
  res.RegisterPrefab("UI/WorldCell/Border", cell("WorldCellBorder", {26, 26}, {1, 1, 1, 0.95f}, 13));
}

// The world bar on the menu: one cell per level of the world, the current one filled.
void BuildWorldBar() {
  GameObject* pre = GameObject::Find("PreStartCanvas");
  // Without the menu canvas there is no bar and no badge from here, which is why BuildLevelWorld
  // tests its search for the badge label.
  if (!pre) return;
  RegisterCells();
  engine::RectTransform* master =
      ui::MakeRect("WorldProgression", &pre->transform(), {0.5f, 0.775f}, {500, 120});
  // The empty size makes this rect, the fill image and the two holders below stretch over the
  // whole 500 x 120 master, so all of them share one area.
  engine::RectTransform* empty = ui::MakeRect("emptyBackgroundRect", &master->transform(), {0.5f, 0.5f}, {});
  engine::Image* fill =
      ui::MakeImage("fillImage", &master->transform(), {0.5f, 0.5f}, {}, ui::Palette::Primary(), 30);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  engine::RectTransform* fills = ui::MakeRect("fillImageRect", &master->transform(), {0.5f, 0.5f}, {});
  engine::RectTransform* borders = ui::MakeRect("borderHolderRect", &master->transform(), {0.5f, 0.5f}, {});
  auto* bar = master->gameObject().AddComponent<WorldProgressionUIHandler>();
  // The generator and MapSpawnHandler are given these same two assets, so the bar, the course and
  // the scenery count worlds from the same numbers.
  bar->playerLevel = Int("PlayerLevel");
  bar->worldChangeFrequency = Int("WorldChangeInterval");
  bar->fillImage = fill;
  bar->masterHolder = master;
  bar->emptyBackgroundRect = empty;
  bar->fillImageRect = fills;
  bar->borderHolderRect = borders;
  // These lookups depend on RegisterCells having run above.
  bar->worldProgression_EmptyBackground = Prefab("UI/WorldCell/Empty");
  bar->worldProgression_fillImage = Prefab("UI/WorldCell/Fill");
  bar->worldProgression_borderHolder = Prefab("UI/WorldCell/Border");

  // The world count so far, in a badge left of the bar (MapSpawnHandler writes it).
  engine::Image* badge = ui::MakeImage("WorldBadge", &master->transform(), {0, 0.5f}, {96, 96},
                                       ui::Palette::Primary(), 48, {-80, 0});
  badge->SetRaycastTarget(false);
  // BuildLevelWorld finds this label by the name "worldLevel", so rename it in both places. The
  // badge's centre lies 80 left of the bar's edge and the badge is 96 wide, which leaves a gap of
  // 32; its radius of 48 makes it a circle.
  ui::MakeLabel("worldLevel", &badge->transform(), "", 56, engine::Color::white());

  auto* challenge = ui::MakeLabel("ChallengeLabel", &pre->transform(), "CHALLENGE", 84,
                                  ui::Palette::Primary(), {0.5f, 0.86f}, {900, 140});
  auto* progression = master->gameObject().AddComponent<LevelProgression>();
  progression->challengeText = &challenge->gameObject();
  // The level label is made elsewhere and may be absent; levelText then keeps its default.
  if (GameObject* label = GameObject::Find("LevelLabel")) progression->levelText = label;
}

// The bar at the top of the screen during the run.
ProgressionTracker* BuildRunProgress() {
  engine::Canvas* canvas = ui::MakeCanvas("LevelProgressCanvas", 5);
  engine::Image* back =
      ui::MakeImage("LevelProgressBar", &canvas->transform(), {0.5f, 0.95f}, {720, 40}, {1, 1, 1, 0.6f}, 20);
  back->SetRaycastTarget(false);
  engine::Image* fill =
      ui::MakeImage("LevelProgressFill", &back->transform(), {0.5f, 0.5f}, {}, ui::Palette::Primary(), 20);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  // Starts empty, so no full bar is shown before the first progress value arrives.
  fill->SetFillAmount(0);
  auto* follow = fill->gameObject().AddComponent<FillImageHandler>();
  // This FloatValue is the only link between the tracker and the bar: the tracker gets the same
  // asset below, and FillImageHandler connects it to the image.
  follow->fillAmount = Db().Get<DataSystem::FloatValue>("ImageFillAmount");
  follow->fillImage = fill;
  // Two thirds of the reference width, sized the way the game sizes laid-out panels.
  auto* sizer = canvas->gameObject().AddComponent<ProceduralElementsController>();
  // The list has to be filled before the next call, which is told the size but not which rects to
  // size.
  sizer->elementRects = {&engine::RectTransform::Of(back->gameObject())};
  sizer->SetUpProceduralElementsWidthHeigh(720, 40);
  auto* tracker = GameObject::Create("ProgressionTracker")->AddComponent<ProgressionTracker>();
  tracker->imageFillAmount = follow->fillAmount;
  tracker->order = 10;
  // Returned because WorldLook needs the same tracker later.
  return tracker;
}

void BuildPool() {
  auto& db = Db();
  // The asset and its prefab are registered once and reused if the scene is built again; only the
  // pooler object is new on each call.
  if (!db.IsRegistered("GameSettings/GameParticlesHolder")) {
    engine::Resources::Instance().RegisterPrefab("Effects/CutSparkle", [] {
      GameObject* go = GameObject::Create("CutSparkle");
      auto* ps = go->AddComponent<engine::ParticleSystem>();
      ps->startColor = {1, 0.95f, 0.7f, 1};
      // The end colour has alpha 0, so a sparkle fades out over its 0.4 seconds instead of
      // vanishing at once.
      ps->endColor = {1, 0.8f, 0.4f, 0};
      ps->lifetime = 0.4f;
      return go;
    });
    db.Register("GameSettings/GameParticlesHolder", []() -> std::unique_ptr<engine::Asset> {
      auto h = std::make_unique<GameParticlesHolder>();
      // Found by name when the factory runs, so the prefab is registered before the asset that
      // uses it.
      h->particles.push_back(engine::Resources::Instance().LoadPrefab("Effects/CutSparkle"));
      return h;
    });
  }
  auto* pooler = GameObject::Create("ObjectPooler")->AddComponent<GameLogic::ObjectPooler>();
  pooler->gameParticles = db.Get<GameParticlesHolder>("GameSettings/GameParticlesHolder");
}

// The volume that shows the scenery ahead of the knife (and hides what it leaves behind).
// It waits, switched off, for the course: then it follows the knife.
GameObject* BuildActivator() {
  world::SetUpSceneryLayers();
  GameObject* go = GameObject::Create("ObjectActivator");
  // Switched off before the components are added, because StrideFollower has no target until the
  // level callback gives it the knife.
  go->SetActive(false);
  go->SetLayer(world::kActivatorLayer);
  go->AddComponent<world::StrideFollower>();
  // Kinematic, so the follower places the volume and neither gravity nor contacts move it.
  go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // The box is 90 long and centred 35 ahead of the object, so it reaches from 10 behind the knife
  // to 80 in front of it. As a trigger it reports overlaps without blocking anything.
  go->AddComponent<engine::BoxCollider>(engine::Vector3{70, 40, 90}, engine::Vector3{0, 0, 35})
      ->SetIsTrigger(true);
  go->AddComponent<ObjectActivatorHandler>()->useCutProgressionPercentage =
      Test("UseCutPercentageProgressionUnlockABTest");
  return go;
}

// A firefly in the world's accent colour that trails the knife, wandering about it; a drag
// turns it once the run is on.
GameObject* BuildFirefly() {
  GameObject* go = GameObject::Create("Firefly");
  go->SetLayer(world::kSceneryLayer);
  go->SetActive(false);
  // The visible body is a child, so RotateMe2Axis can turn it while RandomFollower moves the
  // parent, and neither disturbs the other.
  GameObject* body = GameObject::Create("FireflyBody", &go->transform());
  body->AddComponent<engine::MeshFilter>(
      std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({0.14f, 0.08f, 0.2f})));
  auto* look = body->AddComponent<engine::MeshRenderer>();
  auto mat = engine::Material::Create({1, 0.95f, 0.5f, 1}, "Firefly");
  mat->emission = {0.6f, 0.55f, 0.2f, 1};
  look->SetSharedMaterial(mat);
  auto* rb = go->AddComponent<engine::Rigidbody>();
  // The follower alone moves the firefly; with gravity or a dynamic body it would also fall and be
  // pushed.
  rb->SetUseGravity(false);
  rb->SetIsKinematic(true);
  auto* follower = go->AddComponent<RandomFollower>();
  follower->myRigid = rb;
  follower->followSpeed = 2.5f;
  follower->offsetMagnitude = 0.6f;
  auto* turn = body->AddComponent<RotateMe2Axis>();
  turn->rotationSensitivity = 2;
  Listen(go, "OnGameInitialized")->OnRaiseEmpty.AddPersistent(turn, &RotateMe2Axis::TurnOn);
  return go;
}

void BuildTestCourseLoader() {
  auto& res = engine::Resources::Instance();
  if (!res.HasPrefab("Levels/TestCourse"))
    res.RegisterPrefab("Levels/TestCourse", [] {
      GameObject* root = GameObject::Create("TestCourse");
      BuildTestCourse();
      return root;
    });
  auto* loader = GameObject::Create("LevleLoader")->AddComponent<LevleLoader>();
  loader->LevelsGameObjects = {Prefab("Levels/TestCourse")};
  loader->manualLevelLoad = true;
  // The list has one entry, so the range for repeated levels runs from index 0 to index 0.
  loader->minLevelToRepeat = 0;
  loader->maxLevelToRepeat = 0;
  loader->levelLoaded = Bool("LevelLoaded");
  // With the constant switched off, the reference reads the live PlayerLevel asset instead of a
  // number stored in the loader.
  loader->playerLevel.UseConstant = false;
  loader->playerLevel.Variable = Int("PlayerLevel");
}

}  // namespace

LevelGeneration* BuildLevelWorld() {
  GameObject::Create("LaunchLevel")->AddComponent<world::LaunchLevel>();
  world::RegisterWorlds();
  course::SetUpLayers();
  BuildWorldBar();
  ProgressionTracker* tracker = BuildRunProgress();
  BuildPool();
  // Everything above is shared by both kinds of course. The test course stops here, so callers
  // have to expect a null generator.
  if (LaunchSettings::testCourse) {
    BuildTestCourseLoader();
    return nullptr;
  }

  // The stand-in floor of the scene gives way to the start plank.
  if (GameObject* floor = GameObject::Find("Floor")) engine::DestroyImmediate(floor);
  // The old floor is destroyed immediately, not at the end of the frame, so the two never exist
  // side by side. front() needs at least one registered world, and its wood is used whatever world
  // the player is in.
  course::MakePlank("StartPlank", -2.5f, 2, 0, 2.4f, world::Worlds().front().wood);
  // Whatever falls off the course lands on this; it is felt, not seen.
  GameObject* voidGround = GameObject::Create("Void");
  voidGround->SetTag("Ground_Death");
  // With a length of 820 around z = 390 the box covers z from -20 to 800. Its height of 0.4 puts
  // the top at y = -4.0.
  voidGround->transform().SetPosition({0, -4.2f, 390});
  voidGround->AddComponent<engine::BoxCollider>(engine::Vector3{40, 0.4f, 820});

  GameObject* holder = GameObject::Create("targetsHolder");
  holder->transform().SetPosition({0, 0, 2});

  GameObject* go = GameObject::Create("LevelGeneration");
  auto* gen = go->AddComponent<LevelGeneration>();
  gen->OnLevelGeneratedGameEvent = Event("OnLevelGeneratedGameEvent");
  gen->initID = 1;
  gen->playerLevel = Int("PlayerLevel");
  gen->levelSeed = Int("LevelSeed");
  gen->currentWorld = Int("CurrentWorld");
  gen->worldChangeInterval = Int("WorldChangeInterval");
  // The scenery loop below walks the same list of names, so every world the generator can choose
  // from here also has an entry in allMaps.
  gen->worldNames_Base = world::WorldNames();
  gen->BONUSLEVEL = Db().Get<GameLogic::WorldHolder>(LevelGeneration::kBonusWorldPath);
  gen->z_targetElements = {Prefab("Pieces/Special/DiamondRow"), Prefab("Pieces/Special/MegaStack")};
  gen->finish = Prefab("Pieces/Finish");
  gen->targetsHolder = &holder->transform();
  gen->minNumberOfTargetsInPool = 3;
  gen->minMaxNumberOfTargetsInLevel = {8, 50};
  gen->maxPlayerLevel = 130;
  gen->UseBonusLevel = Bool("UseBonusLevel");
  gen->BonusLevelActive = Bool("BonusLevelActive");
  gen->CurrentBonusLevel = Int("CurrentBonusLevel");

  // The scenery waits for the generator: it shows the world the course was built in.
  GameObject* scenery = GameObject::Create("MapSpawnHandler");
  // Inactive before MapSpawnHandler is added: its fields are filled in further down, and the level
  // callback switches it on when they are complete.
  scenery->SetActive(false);
  auto* maps = scenery->AddComponent<MapSpawnHandler>();
  auto* look = go->AddComponent<world::WorldLook>();
  look->tracker = tracker;
  // The callback can outlive these objects. It therefore holds references that can be tested, not
  // raw pointers, and checks each one before use.
  engine::Ref<world::WorldLook> lookRef(look);
  engine::Ref<GameObject> sceneryRef(scenery);
  engine::Ref<GameObject> activatorRef(BuildActivator());
  engine::Ref<GameObject> fireflyRef(BuildFirefly());
  gen->OnLevelGenerated.Add([lookRef, sceneryRef, activatorRef, fireflyRef] {
    if (lookRef) lookRef->OnLevelGenerated();
    if (sceneryRef) sceneryRef->SetActive(true);
    // Looked up when the level is ready, not when the callback is added. If there is no knife, the
    // activator and the firefly stay off while the look and the scenery still work.
    GameObject* knife = GameObject::Find("Knife");
    if (activatorRef && knife) {
      activatorRef->GetComponent<world::StrideFollower>()->target = &knife->transform();
      // Takes only z from the knife, so the volume stays centred on the course at x = 0 and y = 0.
      // Target and position are set before activation, so it never starts at a stale place.
      activatorRef->transform().SetPosition({0, 0, knife->transform().position().z});
      activatorRef->SetActive(true);
    }
    if (fireflyRef && knife) {
      // Starts the firefly to the side of, above and slightly behind the knife, so it doesn't have
      // to fly in from the origin.
      fireflyRef->transform().SetPosition(knife->transform().position() + engine::Vector3{0.8f, 1.2f, -0.5f});
      fireflyRef->SetActive(true);
      fireflyRef->GetComponent<RandomFollower>()->SetupFollower(&knife->transform(), true);
    }
  });

  maps->currentWorld = Int("CurrentWorld");
  maps->playerLevel = Int("PlayerLevel");
  maps->worldChangeInterval = Int("WorldChangeInterval");
  maps->yHeightOffset = -1.5f;
  maps->zDistancetOffset = 135;
  // This is the label BuildWorldBar put in the badge; without a menu there may be none, and
  // worldLevel is left unset.
  if (GameObject* label = GameObject::Find("worldLevel"))
    maps->worldLevel = label->GetComponent<engine::TextBase>();
  maps->pilonsToSpawn = 3;
  for (const std::string& name : world::WorldNames()) {
    MapsSlabsHolder h{name, {}};
    // Variants are numbered from 0, so the prefab paths are "Scenery/", the world's name and "/0",
    // "/1" and so on up to kSceneryVariants - 1. A new world needs a prefab under each of these
    // paths.
    for (int v = 0; v < world::kSceneryVariants; ++v)
      h.mapSlab.push_back(Prefab("Scenery/" + name + "/" + std::to_string(v)));
    maps->allMaps.push_back(std::move(h));
  }
  // Passes the component's own event on to the game event asset of the same name. The asset is
  // looked up at each raise and skipped if it isn't there.
  maps->OnMapSpawned.AddPersistent([] {
    if (auto* e = Event("OnMapSpawned")) e->RaiseEmpty();
  });
  return gen;
}

}  // namespace content::scenes
