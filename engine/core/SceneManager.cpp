/*
 * Keeps a table of scene builders and carries out load requests at the end of a frame. LoadScene
 * and LoadSceneAsync only check the index and queue the request; Process later passes it to Build,
 * which clears the old scene if needed and runs the builder. Deferring the work keeps objects from
 * vanishing under the code that asked for the load.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SceneManager& SceneManager::Instance() { return Runtime::Current().scenes(); }

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  // Registering an index again replaces its scene.
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

std::string SceneManager::activeSceneName() {
  auto& sm = Instance();
  auto it = sm.scenes_.find(sm.active_);
  return it == sm.scenes_.end() ? std::string() : it->second.name;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  auto& sm = Instance();
  if (!sm.scenes_.count(buildIndex)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
    return;
  }
  sm.pending_.push_back({buildIndex, mode});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto& sm = Instance();
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = buildIndex;
  op->mode_ = mode;
  if (!sm.scenes_.count(buildIndex)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
    // This operation is never queued, so it stays at progress 0 and isDone() stays false.
    return op;
  }
  sm.async_.push_back(op);
  return op;
}

void SceneManager::Build(int index, LoadSceneMode mode) {
  Runtime& rt = Runtime::Current();
  if (mode == LoadSceneMode::Single) {
    // Only roots are examined, since destroying one takes its whole tree along; persistence
    // therefore counts on the root.
    for (const auto& o : rt.objects_)
      if (!o->destroyed() && !o->persistent() && !o->transform().parent()) rt.DestroyObjectNow(o.get());
    std::erase_if(rt.objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); });
    active_ = index;
  } else if (active_ < 0) {
    active_ = index;
  }
  const int saved = rt.newObjectScene_;
  rt.newObjectScene_ = index;
  {
    // Components awaken when this scope closes, after the whole scene exists but while new objects
    // are still assigned to it.
    Runtime::BuildScope scope;
    scenes_[index].builder();
  }
  rt.newObjectScene_ = mode == LoadSceneMode::Single ? index : saved;
  sceneLoaded.Invoke(index);
}

void SceneManager::Process(float realDelta) {
  // Asynchronous loads advance on real time and finish in order.
  const float step = asyncSeconds_ > 0 ? realDelta * 0.9f / asyncSeconds_ : 0.9f;
  // With 0.25 seconds set and a frame of 0.125, each step is 0.45, so 0.9 is reached in two
  // frames.
  std::vector<std::shared_ptr<AsyncOperation>> finished;
  for (auto& op : async_) {
    op->progress_ = std::min(0.9f, op->progress_ + step);
    if (op->progress_ >= 0.9f && op->allow_) finished.push_back(op);
  }
  // Moved aside so that a load requested during a build waits for the next frame.
  auto pending = std::move(pending_);
  pending_.clear();
  for (const auto& p : pending) Build(p.index, p.mode);
  for (auto& op : finished) {
    std::erase(async_, op);
    Build(op->scene_, op->mode_);
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke();
  }
}

}  // namespace engine
