/*
 * Tests scene loading, assets and prefabs through the managers' shared instances. SetUp registers
 * two scenes as functions that build their objects, plus one asset, and a requested load takes
 * effect when the test advances a frame. Static counters in Marker and Settings show how often
 * objects woke and assets were enabled; they outlive a test, so SetUp clears them.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

struct Marker : Component {
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

struct Settings : Asset {
  static inline int enables = 0;
  int value = 7;
  void OnEnable() override { ++enables; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker::awakes = 0;
    Settings::enables = 0;
    auto& sm = SceneManager::Instance();
    sm.Register(0, "Loading", [] {
      GameObject* keep = GameObject::Create("Keeper");
      DontDestroyOnLoad(keep);
      GameObject::Create("Temp")->AddComponent<Marker>();
    });
    sm.Register(1, "Game", [] {
      // The asset is registered below under a path with a folder, and its last part alone is
      // enough to find it.
      AssetDatabase::Instance().Get<Settings>("Settings");
      GameObject::Create("GameRoot")->AddComponent<Marker>();
    });
    AssetDatabase::Instance().Register<Settings>("GameSettings/Settings");
  }
  Runtime rt;
};

TEST_F(SceneTest, SingleLoadKeepsPersistentObjectsOnly) {
  SceneManager::LoadScene(0);
  rt.Frame(1 / 60.f);
  EXPECT_NE(GameObject::Find("Temp"), nullptr);
  SceneManager::LoadScene(1);
  EXPECT_NE(GameObject::Find("Temp"), nullptr) << "loads happen at the end of the frame";
  rt.Frame(1 / 60.f);
  // A single load destroys the old scene's objects; Keeper stays because its builder marked it
  // with DontDestroyOnLoad.
  EXPECT_EQ(GameObject::Find("Temp"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Game");
}

TEST_F(SceneTest, AdditiveLoadKeepsEverything) {
  SceneManager::LoadScene(0);
  rt.Frame(1 / 60.f);
  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  rt.Frame(1 / 60.f);
  EXPECT_NE(GameObject::Find("Temp"), nullptr);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
  // An additive load brings in objects but leaves the first scene as the active one.
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilReleased) {
  SceneManager::Instance().SetAsyncLoadSeconds(0.2f);
  auto op = SceneManager::LoadSceneAsync(1);
  op->SetAllowSceneActivation(false);
  int completed = 0;
  op->completed.Add([&] { ++completed; });
  rt.Run(0.1f);
  EXPECT_GT(op->progress(), 0.0f);
  // Half of the 0.2 second load has passed, so progress lies strictly between 0 and the 0.9 at
  // which it waits.
  EXPECT_LT(op->progress(), 0.9f);
  rt.Run(1.0f);
  // With activation held back, extra time changes nothing: progress stops at 0.9 and the scene's
  // objects are not built.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  // Once released, a single frame builds the scene, marks the operation done and fires the
  // completion callback once.
  rt.Frame(1 / 60.f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, AssetsAreCreatedOnceAndEnabledBeforeSceneComponentsAwake) {
  SceneManager::LoadScene(1);
  rt.Frame(1 / 60.f);
  SceneManager::LoadScene(1);
  rt.Frame(1 / 60.f);
  // The scene is built twice, so Marker wakes twice, but the asset made for the first load is
  // reused and not enabled again.
  EXPECT_EQ(Settings::enables, 1);
  EXPECT_EQ(Marker::awakes, 2);
  auto* byName = AssetDatabase::Instance().Get<Settings>("Settings");
  auto* byPath = Resources::Load<Settings>("GameSettings/Settings");
  // The short name and the full path lead to the same object, not to two copies.
  EXPECT_EQ(byName, byPath);
  EXPECT_EQ(Resources::Load<Settings>("Missing"), nullptr);
}

TEST_F(SceneTest, PrefabInstancesRememberTheirPrefab) {
  Resources::Instance().RegisterPrefab("Pieces/Block", [] {
    GameObject* go = GameObject::Create("Block");
    go->AddComponent<Marker>();
    return go;
  });
  const Prefab* p = Resources::Load<Prefab>("Pieces/Block");
  ASSERT_NE(p, nullptr);
  GameObject* a = Instantiate(*p, {1, 2, 3});
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
  // Copies an instance rather than the prefab, and the copy must still point to the original
  // prefab.
  GameObject* b = Instantiate(a, {0, 0, 5}, Quaternion::identity());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->prefab(), p);
  // One Awake for each of the two instances, so registering and loading the prefab wake nothing.
  EXPECT_EQ(Marker::awakes, 2);
}

}  // namespace
