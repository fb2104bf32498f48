#pragma once
// The timed loading screen: 5% for half a second, then a count up to 100% over about five
// seconds whatever the real load takes; the game scene activates once it is released.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine

class LoadingPanel : public engine::Component {
 public:
  engine::Image* sliderBar = nullptr;
  engine::TextBase* loadingText = nullptr;
  // Scene 1 is loaded whatever this says.
  int sceneIDToLoad = 1;
  int curProgressValue = 0;
  std::shared_ptr<engine::AsyncOperation> async;
  bool loadingScence = false;

  void Start() override;
  void OnDestroy() override;
  engine::Routine LoadYourAsyncScene();

  // What the screen shows now.
  float shownFill() const { return shownFill_; }
  const std::string& shownText() const { return shownText_; }

 private:
  void Show(float fill, const std::string& text);
  float shownFill_ = 0;
  std::string shownText_;
};
