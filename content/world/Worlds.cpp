/*
 * Fills the prefab registry and asset database with builders for the worlds' content.
 * RegisterWorlds stores lambdas under string paths; the holder factories and the stage builder
 * look those paths up again through Get, so each path must be spelled the same on both sides.
 * Paths already present are skipped, so a second RegisterWorlds call leaves the first
 * registrations in place. The order of Worlds() sets the order of the names and the IDs.
 */
#include "content/world/Worlds.h"

#include "content/course/CourseKit.h"
#include "content/world/FinishPiece.h"
#include "content/world/PieceKit.h"
#include "content/world/Scenery.h"
#include "content/world/WorldStyle.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/data/BoolValue.h"
#include "game/flow/WorldHolder.h"
#include "game/world/BonusTargetSpawner.h"
#include "game/world/FollowMe.h"
#include "game/world/LevelGeneration.h"
#include "game/world/TransformConnectionsHandler.h"

namespace content::world {

namespace {

engine::Resources& Res() { return engine::Resources::Instance(); }

// The first builder registered for a path stays; a later one for the same path is dropped.
void Prefab(const std::string& path, std::function<engine::GameObject*()> build) {
  if (!Res().HasPrefab(path)) Res().RegisterPrefab(path, std::move(build));
}

const engine::Prefab* Get(const std::string& path) { return Res().LoadPrefab(path); }

// A target thrown onto the bonus stage: it falls, rolls a little and is gone after a while.
engine::GameObject* ThrownTarget(const WorldStyle& s, int colour) {
  // The colour is an offset from the style's first one: the bonus style starts at 2, so colours 0
  // to 3 ask for 2 to 5.
  engine::GameObject* t = course::MakeTarget("BonusTarget", {0, 0, 0}, s.targetColors + colour);
  engine::Destroy(t, 6);
  return t;
}

// The open stage of the bonus world: a long plank, the follower that keeps the spawner a
// little ahead of the knife, and the spawner above it.
engine::GameObject* BonusStage() {
  const WorldStyle& s = BonusStyle();
  constexpr float kLength = 24;
  engine::GameObject* root = engine::GameObject::Create("Piece_BonusStage");
  engine::GameObject* plank = course::MakePlank("BonusPlank", 0, kLength, 0, 3.2f, s.wood);
  plank->transform().SetParent(&root->transform(), true);
  engine::GameObject* end = engine::GameObject::Create("connetion", &root->transform());
  // Uses the same kLength as the plank, so the marker handed to TransformConnectionsHandler stays
  // at z = 24, the plank's far end.
  end->transform().SetLocalPosition({0, 0, kLength});
  root->AddComponent<TransformConnectionsHandler>()->connetion = &end->transform();

  engine::GameObject* follower = engine::GameObject::Create("BonusSpawnerFollower", &root->transform());
  auto* follow = follower->AddComponent<FollowMe>();
  follow->folowAxes = {0, 0, 1};
  follow->smoothFollow = 3;
  // The knife is looked up while the stage is being built, so it must already be in the scene to
  // be followed.
  if (engine::GameObject* knife = engine::GameObject::Find("Knife"))
    follow->objectToFollow = &knife->transform();
  engine::GameObject* spawner = engine::GameObject::Create("BonusTargetSpawner", &follower->transform());
  // As a child of the follower, the spawner keeps this offset, 3.5 up and 3.5 ahead, while the
  // follower moves.
  spawner->transform().SetLocalPosition({0, 3.5f, 3.5f});
  auto* spawn = spawner->AddComponent<BonusTargetSpawner>();
  spawn->spawnFrequency = 0.9f;
  spawn->numberOfTargets = 3;
  spawn->gamestarted = engine::AssetDatabase::Instance().Get<DataSystem::BoolValue>("GameStarted");
  // These four names must match the Thrown_0 to Thrown_3 prefabs that RegisterWorlds registers.
  for (int i = 0; i < 4; ++i)
    spawn->knifeTargets.push_back(Get("Pieces/BonusWorld/Thrown_" + std::to_string(i)));
  return root;
}

}  // namespace

std::vector<std::string> WorldNames() {
  std::vector<std::string> out;
  for (const WorldStyle& w : Worlds()) out.push_back(w.name);
  return out;
}

void RegisterWorlds() {
  auto& db = engine::AssetDatabase::Instance();
  Prefab("Pieces/Finish", [] { return BuildFinishPiece(); });
  // The lambdas below keep a reference to style after the loop ends; that holds because Worlds()
  // returns a static, constant vector.
  for (const WorldStyle& style : Worlds()) {
    const std::string base = "Pieces/" + style.name + "/";
    for (int k = 0; k < kPieceKinds; ++k) {
      const auto kind = static_cast<PieceKind>(k);
      Prefab(base + PieceName(kind), [&style, kind] { return BuildPiece(kind, style); });
    }
    Prefab(base + "Checkpoint", [&style] { return BuildCheckpointPiece(style); });
    Prefab(base + "FinishGate", [&style] { return BuildFinishGate(style); });
    for (int v = 0; v < kSceneryVariants; ++v)
      Prefab("Scenery/" + style.name + "/" + std::to_string(v),
             [&style, v] { return BuildScenery(style, v); });
    const std::string path = std::string(LevelGeneration::kWorldsPath) + style.name;
    if (!db.IsRegistered(path)) {
      // k is the entry's position, found by subtracting the vector's start from its address:
      // Garden is the second entry, so k = 1. The factory holds its own copy of base, which is
      // gone after this pass of the loop.
      db.Register(
          path,
          [&style, base, k = static_cast<int>(&style - Worlds().data())]() -> std::unique_ptr<engine::Asset> {
            auto w = std::make_unique<GameLogic::WorldHolder>();
            w->world_ID = k;
            // Elements are pushed in PieceKind order, so index i in targetElements is the piece of
            // kind i.
            for (int i = 0; i < kPieceKinds; ++i)
              w->targetElements.push_back(Get(base + PieceName(static_cast<PieceKind>(i))));
            w->checkPoint = Get(base + "Checkpoint");
            w->finishCheckPoint = Get(base + "FinishGate");
            return w;
          });
    }
  }
  const WorldStyle& bonus = BonusStyle();
  for (int i = 0; i < 4; ++i)
    Prefab("Pieces/BonusWorld/Thrown_" + std::to_string(i), [&bonus, i] { return ThrownTarget(bonus, i); });
  Prefab("Pieces/BonusWorld/Stage", [] { return BonusStage(); });
  Prefab("Pieces/BonusWorld/Finish", [] { return BuildFinishPiece(); });
  Prefab("Pieces/Special/DiamondRow", [] { return BuildDiamondRow(Worlds().front()); });
  Prefab("Pieces/Special/MegaStack", [] { return BuildMegaStack(Worlds().front()); });
  if (!db.IsRegistered(LevelGeneration::kBonusWorldPath)) {
    db.Register(LevelGeneration::kBonusWorldPath, []() -> std::unique_ptr<engine::Asset> {
      auto w = std::make_unique<GameLogic::WorldHolder>();
      // -1 keeps the bonus world's ID apart from the 0 to 3 of the regular worlds.
      w->world_ID = -1;
      w->targetElements.push_back(Get("Pieces/BonusWorld/Stage"));
      w->checkPoint = nullptr;
      w->finishCheckPoint = Get("Pieces/BonusWorld/Finish");
      return w;
    });
  }
}

}  // namespace content::world
