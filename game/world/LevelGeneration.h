#pragma once
// Builds the level's course when the initialisation chain reaches it: the world from the
// level number, the course length, the seeded choice of pieces (same seed and level give
// the same course), a checkpoint piece half way, then the finish and the world's finish
// checkpoint. A bonus level replaces the course with the bonus world's stage; challenge
// mode builds a longer course from fresh choices with special pieces mixed in.
//
// Order of effects: the chain's callback runs once the finish is placed (so the chain goes
// on at once, synchronously); only when it returns are OnLevelGeneratedGameEvent and
// OnLevelGenerated raised. A bonus level calls the chain's callback too, after its finish
// checkpoint is placed: otherwise the pre-start canvas would never be reached.
//
// Editor wiring: every field below except the private ones; worldNames_Base and the
// template lists must not be empty, worldChangeInterval must be positive, and every piece
// template carries a TransformConnectionsHandler.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "game/data/IInitializable.h"

namespace DataSystem {
class BoolValue;
class GameEvent;
class IntValue;
}  // namespace DataSystem
namespace GameLogic {
class WorldHolder;
}

class LevelGeneration : public engine::Component, public IInitializable {
 public:
  static constexpr const char* kWorldsPath = "GameSettings/Worlds/EnemyWorlds/";
  static constexpr const char* kBonusWorldPath = "GameSettings/Worlds/BonusWorld";

  engine::Delegate<void()> OnLevelGenerated;
  DataSystem::GameEvent* OnLevelGeneratedGameEvent = nullptr;
  int initID = 1;
  std::string Name = "LevelGeneration";
  DataSystem::IntValue* playerLevel = nullptr;
  DataSystem::IntValue* levelSeed = nullptr;
  DataSystem::IntValue* currentWorld = nullptr;
  DataSystem::IntValue* worldChangeInterval = nullptr;
  std::string loadedWorld;
  std::vector<const engine::Prefab*> targetElements;
  std::vector<const engine::Prefab*> z_targetElements;
  GameLogic::WorldHolder* BONUSLEVEL = nullptr;
  std::vector<std::string> worldNames_Base;
  GameLogic::WorldHolder* currentWorldHolder = nullptr;
  const engine::Prefab* finish = nullptr;
  const engine::Prefab* checkPoint = nullptr;
  // Targets settings.
  int numberOfTargets = 0;
  engine::Transform* targetsHolder = nullptr;
  std::vector<int> indexes;
  int minNumberOfTargetsInPool = 3;
  // Min max targets on level (x min, y max).
  std::pair<float, float> minMaxNumberOfTargetsInLevel{5, 50};
  // Player will go above but targets won't increase.
  int maxPlayerLevel = 100;
  DataSystem::BoolValue* UseBonusLevel = nullptr;
  DataSystem::BoolValue* BonusLevelActive = nullptr;
  DataSystem::IntValue* CurrentBonusLevel = nullptr;

  // IInitializable.
  std::string myName() const override { return Name; }
  int InitOrder() const override { return initID; }
  void SetInitOrder(int order) override { initID = order; }
  void OnInitialized(std::function<void()> onInitialiezd) override;
  engine::GameObject* GetMyGameObject() override { return &gameObject(); }
  std::string GetScriptName() const override { return "LevelGeneration"; }

  void Awake() override;
  void OnDisable() override;

  void CalculateCurrentWorld();
  void GenerateLevel();
  void GenerateBonusLevel();
  void RandomizeIndexes(int maxValue);
  void InstantiateTargets(engine::Vector3 connectionPoint, int index);
  void InstantiateNormalTargets(engine::Vector3 connectionPoint, int index);
  void InstantiateChallengeTargets(engine::Vector3 connectionPoint, int index);

  // The course length the formula gives for level L (before the random length of levels
  // past the maximum and the challenge length).
  static int CourseLength(int level, int minPool, int maxLevel, float x, float y);
  // The pool of templates a level draws from.
  static int PoolSize(int level, int minPool, int templates, float x);
  // The templates of the course just built, in chain order (the finish not included).
  const std::vector<const engine::Prefab*>& placedTemplates() const { return placed_; }
  int checkPointPosition() const { return checkPointIndex; }
  // True when the level number asks for the bonus level now.
  bool IsBonusLevel() const;

 private:
  bool Ready() const;
  engine::Vector3 Place(const engine::Prefab* piece, engine::Vector3 at);
  bool HasTemplates() const;
  void LogCourse() const;

  std::function<void()> onInitialized_;
  int checkPointIndex = 0;
  int index = 0;
  int intervalChallenge = 1;
  std::vector<const engine::Prefab*> placed_;
};
