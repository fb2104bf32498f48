#pragma once
// Something drawn over the cameras' pictures in screen space (UI canvases). Sources
// register while enabled; the renderer draws them in increasing order, ties in order of
// registration.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class OverlaySource {
 public:
  virtual ~OverlaySource() { Unregister(); }
  virtual int overlayOrder() const = 0;
  virtual void BuildOverlay(UIDrawList& out, int screenWidth, int screenHeight) = 0;

  static const std::vector<OverlaySource*>& registered() { return sources_; }

 protected:
  void Register();
  void Unregister();

 private:
  static inline std::vector<OverlaySource*> sources_;
};

}  // namespace engine
