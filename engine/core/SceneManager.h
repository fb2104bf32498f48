#pragma once
// Numbered scenes built by content/. Loading happens at the end of the frame: a single
// load destroys every object not kept with DontDestroyOnLoad, then runs the builder inside
// a build scope; an additive load only builds. An asynchronous load reports progress, holds
// at 0.9 while activation is not allowed, and finishes once it is.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allow_; }
  void SetAllowSceneActivation(bool on) { allow_ = on; }
  Delegate<void()> completed;

 private:
  friend class SceneManager;
  int scene_ = 0;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  float progress_ = 0;
  bool allow_ = true;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static SceneManager& Instance();

  void Register(int buildIndex, std::string name, Builder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }

  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static int activeSceneIndex() { return Instance().active_; }
  static std::string activeSceneName();
  // Raised after a scene has been built, with its build index.
  Delegate<void(int)> sceneLoaded;

  // Seconds of real time an asynchronous load takes to reach 0.9.
  void SetAsyncLoadSeconds(float s) { asyncSeconds_ = s; }

 private:
  friend class Runtime;
  // Called by the Runtime at the end of each frame.
  void Process(float realDelta);
  void Build(int index, LoadSceneMode mode);

  struct Scene {
    std::string name;
    Builder builder;
  };
  std::map<int, Scene> scenes_;
  struct Pending {
    int index;
    LoadSceneMode mode;
  };
  std::vector<Pending> pending_;
  std::vector<std::shared_ptr<AsyncOperation>> async_;
  int active_ = -1;
  float asyncSeconds_ = 0.25f;
};

}  // namespace engine
