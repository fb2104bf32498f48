/*
 * Turns the player level into a row of instantiated pieces. OnInitialized chooses between a normal
 * and a bonus course, loads the world's templates and fixes the length. GenerateLevel then draws
 * one template index per piece, and InstantiateTargets walks those indexes, passing each piece's
 * connection point on as the position of the next. The stored chain callback runs on the failure
 * paths too, so initialisation does not stall here.
 */
#include "game/world/LevelGeneration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/flow/WorldHolder.h"
#include "game/util/Utility.h"
#include "game/world/TransformConnectionsHandler.h"

namespace {
int Level(DataSystem::IntValue* v) { return v ? v->MyValue() : 0; }
}  // namespace

void LevelGeneration::Awake() {
  const std::string me = "LevelGeneration on " + gameObject().name() + ": ";
  if (!playerLevel) engine::Debug::LogError(me + "playerLevel is not set");
  if (!worldChangeInterval || worldChangeInterval->MyValue() <= 0)
    engine::Debug::LogError(me + "worldChangeInterval must be a positive value");
  if (worldNames_Base.empty()) engine::Debug::LogError(me + "worldNames_Base is empty");
  if (!finish) engine::Debug::LogError(me + "finish is not set");
  if (!targetsHolder) engine::Debug::LogError(me + "targetsHolder is not set");
}

// Lowers the flag that a bonus course raised, so it does not stay true after this component is
// disabled.
void LevelGeneration::OnDisable() {
  if (UseBonusLevel && UseBonusLevel->MyValue() && BonusLevelActive) BonusLevelActive->SetMyValue(false);
}

// Awake only logs missing wiring; this check is what stops the build. The interval is a divisor
// and the number of world names a modulus in CalculateCurrentWorld, so neither may be zero.
bool LevelGeneration::Ready() const {
  return playerLevel && worldChangeInterval && worldChangeInterval->MyValue() > 0 &&
         !worldNames_Base.empty() && finish && targetsHolder;
}

// With an interval of 5, levels 5, 10 and 15 qualify, unless CurrentBonusLevel already holds that
// number. Level 0 divides evenly as well, so the lower bound of 2 is what keeps it out. A missing
// CurrentBonusLevel reads as 0 and blocks nothing.
bool LevelGeneration::IsBonusLevel() const {
  const int L = Level(playerLevel);
  const int every = worldChangeInterval ? worldChangeInterval->MyValue() : 0;
  return UseBonusLevel && UseBonusLevel->MyValue() && every > 0 && L % every == 0 &&
         L != Level(CurrentBonusLevel) && L >= 2;
}

// The level is clamped to x..y before the remap and the result again after it. With limits 5 and
// 50, level 80 enters as 50, and the length cannot leave 5..50 whatever the remap gives.
int LevelGeneration::CourseLength(int level, int minPool, int maxLevel, float x, float y) {
  const float L = std::clamp(static_cast<float>(level), x, y);
  const float remapped =
      Utility::RemapValues(static_cast<float>(minPool), static_cast<float>(maxLevel), x, y, L);
  return std::clamp(static_cast<int>(remapped), static_cast<int>(x), static_cast<int>(y));
}

// The pool grows by one template per level until the list is used up. With x 5, minPool 3 and 20
// templates, level 4 gives 9; level 17 gives 22, cut to 20. With only 2 templates the result is 2,
// although minPool is 3.
int LevelGeneration::PoolSize(int level, int minPool, int templates, float x) {
  int pool = 0;
  if (x + static_cast<float>(level) <= static_cast<float>(minPool))
    pool = minPool;
  else if (level >= templates)
    pool = templates;
  else
    pool = static_cast<int>(x + static_cast<float>(level));
  // The clamp's upper end wins over its lower one: a pool never exceeds the list.
  return std::max(std::min(std::max(pool, minPool), templates), 0);
}

// The checkpoint is required only where InstantiateNormalTargets would use it: outside challenge
// mode, in courses of more than 5 pieces.
bool LevelGeneration::HasTemplates() const {
  if (!targetElements.empty() && (GlobalDate::isChallengeMode || numberOfTargets <= 5 || checkPoint))
    return true;
  engine::Debug::LogError("LevelGeneration: world " + loadedWorld + " has no piece templates or checkpoint");
  return false;
}

void LevelGeneration::OnInitialized(std::function<void()> onInitialiezd) {
  onInitialized_ = std::move(onInitialiezd);
  currentWorldHolder = nullptr;
  placed_.clear();
  if (!Ready()) {
    // Without its wiring no course can be built; the chain must still go on.
    if (onInitialized_) onInitialized_();
    return;
  }
  // Must come before the world is chosen: level -7 with an interval of 5 would give world -1,
  // which is no valid index into worldNames_Base.
  if (playerLevel->MyValue() < 0) {
    // Only a damaged save gives a negative level; the course of a new player replaces it.
    engine::Debug::LogError("LevelGeneration: level " + std::to_string(playerLevel->MyValue()) +
                            " is negative; using 0");
    playerLevel->SetMyValue(0);
  }
  const int L = playerLevel->MyValue();
  if (!IsBonusLevel()) {
    CalculateCurrentWorld();
    // If the world did not load, the templates and checkpoint already held by the component stay
    // in use.
    if (currentWorldHolder) {
      targetElements = currentWorldHolder->targetElements;
      checkPoint = currentWorldHolder->checkPoint;
      loadedWorld = currentWorldHolder->name();
    }
    const float x = minMaxNumberOfTargetsInLevel.first, y = minMaxNumberOfTargetsInLevel.second;
    numberOfTargets = CourseLength(L, minNumberOfTargetsInPool, maxPlayerLevel, x, y);
    // Past the upper limit the formula no longer decides; the length is drawn between the two
    // limits.
    if (L > static_cast<int>(y)) numberOfTargets = static_cast<int>(engine::Random::Range(x, y));
    // Challenge mode overrides both lengths above, whatever the level.
    if (GlobalDate::isChallengeMode) numberOfTargets = engine::Random::Range(30, 50);
    numberOfTargets = std::max(numberOfTargets, 1);
    GenerateLevel();
  } else {
    currentWorldHolder = engine::Resources::Load<GameLogic::WorldHolder>(kBonusWorldPath);
    if (currentWorldHolder) {
      targetElements = currentWorldHolder->targetElements;
      checkPoint = currentWorldHolder->checkPoint;
      loadedWorld = currentWorldHolder->name();
    } else {
      engine::Debug::LogError(std::string("LevelGeneration: no bonus world at ") + kBonusWorldPath);
    }
    // Raised before building, because GenerateBonusLevel runs the chain callback, which must find
    // the flag already true.
    if (BonusLevelActive) BonusLevelActive->SetMyValue(true);
    GenerateBonusLevel();
    if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnBonusWorldReady)
      g->OnBonusWorldReady->RaiseEmpty();
  }
  // By now the chain callback has returned, so the log and both events come after everything it
  // did.
  LogCourse();
  if (OnLevelGeneratedGameEvent) OnLevelGeneratedGameEvent->RaiseEmpty();
  OnLevelGenerated.Invoke();
}

void LevelGeneration::LogCourse() const {
  // One line per course, so tools can compare courses: level, world, then the pieces.
  std::string line = "LevelGeneration: level " + std::to_string(playerLevel->MyValue()) + " world " +
                     loadedWorld + " pieces " + std::to_string(placed_.size()) + ":";
  // Place records a template only after it was instantiated, so no entry is null.
  for (const engine::Prefab* p : placed_) line += " " + p->path;
  engine::Debug::Log(line);
}

// Worlds change every `every` levels and start over after the last name. With an interval of 5 and
// 3 names, level 12 gives 12 / 5 = 2, the third world; level 17 gives 3 % 3 = 0, the first again.
void LevelGeneration::CalculateCurrentWorld() {
  const int every = worldChangeInterval->MyValue();
  const int world = (playerLevel->MyValue() / every) % static_cast<int>(worldNames_Base.size());
  if (currentWorld) currentWorld->SetMyValue(world);
  const std::string path = kWorldsPath + worldNames_Base[static_cast<size_t>(world)];
  currentWorldHolder = engine::Resources::Load<GameLogic::WorldHolder>(path);
  if (!currentWorldHolder) engine::Debug::LogError("LevelGeneration: no world at " + path);
}

void LevelGeneration::GenerateLevel() {
  // Rounds down: 9 pieces put the checkpoint at position 4, counted from 0.
  checkPointIndex = static_cast<int>(static_cast<float>(numberOfTargets) * 0.5f);
  const int templates = static_cast<int>(targetElements.size());
  const float x = minMaxNumberOfTargetsInLevel.first;
  RandomizeIndexes(PoolSize(playerLevel->MyValue(), minNumberOfTargetsInPool, templates, x));
  if (!HasTemplates()) {
    // No piece or finish is placed in this case, yet the chain still goes on.
    if (onInitialized_) onInitialized_();
    return;
  }
  InstantiateTargets(targetsHolder->position(), index);
}

// Fills one template index per piece; maxValue is the pool size from PoolSize and has no effect in
// challenge mode.
void LevelGeneration::RandomizeIndexes(int maxValue) {
  indexes.assign(static_cast<size_t>(std::max(numberOfTargets, 0)), 0);
  const int templates = static_cast<int>(targetElements.size());
  if (GlobalDate::isChallengeMode) {
    // Every challenge course differs: the clock seeds it.
    engine::Rng rng(
        static_cast<uint32_t>(engine::DateTime::Now().Ticks() / engine::TimeSpan::TicksPerMillisecond));
    for (int& i : indexes) i = rng.Range(0, templates);
    return;
  }
  // A local generator, seeded anew on each call, so random draws elsewhere cannot shift the
  // sequence.
  engine::Rng rng(static_cast<uint32_t>(levelSeed ? levelSeed->MyValue() : 0));
  // With the full pool, maxValue equals the list size and is no valid index itself, so the first
  // piece is drawn like the rest.
  if (maxValue >= templates) {
    for (int& i : indexes) i = rng.Range(0, maxValue);
    return;
  }
  // A partial pool opens with the template at position maxValue: for a pool of 9 out of 20,
  // template 9 comes first and the others are drawn from Range(0, 9).
  for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = i == 0 ? maxValue : rng.Range(0, maxValue);
}

// Returns the point where the next piece attaches. On a failure it returns `at` unchanged, so the
// course continues from the same spot.
engine::Vector3 LevelGeneration::Place(const engine::Prefab* piece, engine::Vector3 at) {
  if (!piece) {
    engine::Debug::LogError("LevelGeneration: world " + loadedWorld + " lists an empty piece");
    return at;
  }
  engine::GameObject* go = engine::Instantiate(*piece, at, engine::Quaternion::identity(), targetsHolder);
  if (!go) return at;
  placed_.push_back(piece);
  auto* connection = go->GetComponent<TransformConnectionsHandler>();
  if (!connection) {
    engine::Debug::LogError("LevelGeneration: piece " + go->name() + " has no TransformConnectionsHandler");
    return at;
  }
  return connection->GetMyTransformConnection();
}

// Recurses through the normal or challenge step, which places one piece and calls back with at +
// 1. When `at` reaches numberOfTargets the finish goes to the last connection point, so the stack
// grows with the course length.
void LevelGeneration::InstantiateTargets(engine::Vector3 connectionPoint, int at) {
  if (at < numberOfTargets) {
    if (!GlobalDate::isChallengeMode) {
      InstantiateNormalTargets(connectionPoint, at);
    } else {
      // Counts down to the next special piece; a new count is drawn once the old one is used up.
      if (intervalChallenge <= 0) intervalChallenge = engine::Random::Range(2, 5);
      InstantiateChallengeTargets(connectionPoint, at);
    }
    return;
  }
  engine::GameObject* end =
      engine::Instantiate(*finish, connectionPoint, engine::Quaternion::identity(), targetsHolder);
  if (currentWorldHolder && currentWorldHolder->finishCheckPoint && end)
    engine::Instantiate(*currentWorldHolder->finishCheckPoint, end->transform().position(),
                        engine::Quaternion::identity());
  // Runs last, so the chain finds the finish and its checkpoint in place.
  if (onInitialized_) onInitialized_();
}

void LevelGeneration::InstantiateNormalTargets(engine::Vector3 connectionPoint, int at) {
  // The checkpoint takes the place of the piece drawn for this position and adds no length;
  // courses of 5 or fewer have none.
  const bool check = at == checkPointIndex && numberOfTargets > 5;
  const engine::Prefab* piece = check ? checkPoint : targetElements[static_cast<size_t>(indexes[at])];
  InstantiateTargets(Place(piece, connectionPoint), at + 1);
}

void LevelGeneration::InstantiateChallengeTargets(engine::Vector3 connectionPoint, int at) {
  const int c = intervalChallenge;
  intervalChallenge = c - 1;
  // A count of 3 gives two ordinary pieces, then a special one. The initial count of 1 makes the
  // very first piece special. Without special templates the drawn index is used.
  const bool special = c <= 1 && !z_targetElements.empty();
  const engine::Prefab* piece =
      special ? z_targetElements[static_cast<size_t>(Utility::GetRandomIndex(z_targetElements))]
              : targetElements[static_cast<size_t>(indexes[at])];
  InstantiateTargets(Place(piece, connectionPoint), at + 1);
}

// Places just the first template of the loaded bonus world; if there is none, the finish
// checkpoint lands at the holder's own position.
void LevelGeneration::GenerateBonusLevel() {
  engine::Vector3 end = targetsHolder->position();
  if (currentWorldHolder && !currentWorldHolder->targetElements.empty())
    end = Place(currentWorldHolder->targetElements.front(), end);
  if (BONUSLEVEL && BONUSLEVEL->finishCheckPoint)
    engine::Instantiate(*BONUSLEVEL->finishCheckPoint, end, engine::Quaternion::identity());
  if (onInitialized_) onInitialized_();
}
