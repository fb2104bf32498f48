#pragma once
// The red-packet overlay: one canvas holding the feature's windows, drawn above every
// other canvas of the scene. Built from the resource "HongbaoStarterCanvas" on first use
// and gone with its scene; a second copy destroys itself. Initialisation hides every
// window once, running their pending callbacks.
//
// Editor wiring: uis (the windows, each a child of the overlay).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/redpacket/HongbaoUI.h"

namespace engine {
class Canvas;
}

namespace HongbaoStarter {

class HongbaoUIs : public engine::Component {
 public:
  static constexpr const char* kResource = "HongbaoStarterCanvas";
  static constexpr int kMinOrder = 1000;
  static constexpr int kMaxOrder = 32766;

  std::vector<engine::Ref<HongbaoUI>> uis;
  engine::Canvas* canvas = nullptr;
  bool inited = false;

  // The overlay, built from its resource when none exists; null only without the resource.
  static HongbaoUIs* inst();
  // The overlay if one exists, without building it.
  static HongbaoUIs* existing() { return inst_.get(); }
  int sortingOrder() const { return kMinOrder; }
  // The order above `highest`, the top order among the scene's canvases.
  static int OrderAbove(int highest);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class T>
  void Show(std::function<void()> handlerBack) {
    if (T* ui = First<T>()) ui->Show(std::move(handlerBack));
  }
  template <class T>
  void Hide() {
    if (T* ui = First<T>()) ui->Hide(true);
  }
  template <class T>
  bool isShowing() const {
    const T* ui = First<T>();
    return ui && ui->IsShowing();
  }
  template <class T>
  T* First() const {
    for (const auto& ui : uis)
      if (auto* t = dynamic_cast<T*>(ui.get())) return t;
    return nullptr;
  }
  void HideAll();
  bool isShowingAny() const;
  void SetVisible(bool vis);

 private:
  void Init();
  static inline engine::Ref<HongbaoUIs> inst_;
};

}  // namespace HongbaoStarter
