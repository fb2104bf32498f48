/*
 * Chooses one template index in Awake and instantiates it through Place, which does the range
 * check for the index paths. The choice rests on the player level or on circleLevelValue, a stored
 * loop position that several methods move or wrap. levelLoaded is true from the end of Awake until
 * the component is disabled.
 */
#include "game/world/LevleLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/BoolValue.h"

void LevleLoader::Awake() {
  if (!manualLevelLoad)
    LoadLevelsHardCore();
  else if (repeatMinMax)
    RepeatTheseLevels();
  else
    LoadMinLevel();
  if (levelLoaded) levelLoaded->SetMyValue(true);
}

void LevleLoader::OnDisable() {
  if (levelLoaded) levelLoaded->SetMyValue(false);
}

// A bad index or empty entry is logged and leaves placed_ at its former value.
void LevleLoader::Place(int i) {
  if (i < 0 || i >= static_cast<int>(LevelsGameObjects.size()) ||
      !LevelsGameObjects[static_cast<size_t>(i)]) {
    engine::Debug::LogError("LevleLoader on " + gameObject().name() + ": no level template " +
                            std::to_string(i));
    return;
  }
  placed_ = i;
  engine::Instantiate(*LevelsGameObjects[static_cast<size_t>(i)], {}, engine::Quaternion::identity());
}

void LevleLoader::LoadLevelsHardCore() {
  const int N = static_cast<int>(LevelsGameObjects.size());
  const int L = playerLevel.Value();
  if (L < N - 1) {
    Place(L);
    return;
  }
  const int loop = circleLevelValue.Value();
  // With 5 templates and loopStartLevel 2, a stored 5 or 1 becomes 2, while 4 is kept. The value
  // is not advanced here.
  if (loop > N - 1 || loop < loopStartLevel) circleLevelValue.SetValue(loopStartLevel);
  Place(circleLevelValue.Value());
}

void LevleLoader::RepeatTheseLevels() {
  // Advances first, then wraps: in the range 2 to 4, a stored 4 becomes 5 and then 2.
  circleLevelValue.SetValue(circleLevelValue.Value() + 1);
  if (circleLevelValue.Value() > maxLevelToRepeat) circleLevelValue.SetValue(minLevelToRepeat);
  Place(circleLevelValue.Value());
}

void LevleLoader::LoadMinLevel() { Place(minLevelToRepeat); }

void LevleLoader::LoadThisLevel(int levelNumber) {
  if (levelNumber < static_cast<int>(LevelsGameObjects.size())) Place(levelNumber);
  circleLevelValue.SetValue(circleLevelValue.Value() + 1);
}

void LevleLoader::LoadPinyataLevel() {
  if (!PinyataLevel) {
    engine::Debug::LogError("LevleLoader on " + gameObject().name() + ": PinyataLevel is not set");
    return;
  }
  engine::Instantiate(*PinyataLevel, {}, engine::Quaternion::identity());
}

void LevleLoader::OnLevelSuccessful() {
  // RepeatTheseLevels does its own wrapping in this mode.
  if (repeatMinMax && manualLevelLoad) return;
  if (circleLevelValue.Value() > static_cast<int>(LevelsGameObjects.size()) - 1)
    circleLevelValue.SetValue(loopStartLevel);
}
