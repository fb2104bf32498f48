#pragma once
// A label that fades with its background: half a second after it starts it takes its own
// package text, or the first engine text among its children (a converted label), and from
// then on every frame that text keeps its colour and takes the background's alpha.
//
// Editor wiring: backgroundImage, doText.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine

class CopyColorFromImage : public engine::Component {
 public:
  engine::Image* backgroundImage = nullptr;
  bool doText = true;

  void Start() override;
  void Update();

 private:
  engine::Ref<engine::TextBase> followed;
};
