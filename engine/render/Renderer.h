#pragma once
// The render service: each frame it builds the draw list (cameras by depth, render-texture
// cameras first; culled meshes; particles as billboards; then the overlays) and hands it
// to its backend. The app host creates one; tests make one with the null backend.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class OverlaySource;

class Renderer : public FrameSystem {
 public:
  explicit Renderer(std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>());
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the current runtime, or null.
  static Renderer* Current() { return current_; }

  void OnRender() override;
  // Builds the frame's draw list without submitting it. A render texture drawn for the
  // first time runs its first-draw hook here, and the passes are built again with the
  // cameras it switched on.
  void Build(FrameDrawList& out) const;
  RenderBackend& backend() { return *backend_; }
  const FrameDrawList& lastFrame() const { return frame_; }
  // Statistics of the last built frame.
  int culledCount() const { return culled_; }

 private:
  void BuildPasses(FrameDrawList& out) const;
  void BuildPass(const Camera& cam, CameraPass& pass) const;
  struct SortKey {
    int queue;
    float depth;
    uint32_t index;
  };
  template <class Less>
  void SortDraws(std::vector<MeshDraw>& draws, Less less) const;
  std::unique_ptr<RenderBackend> backend_;
  FrameDrawList frame_;
  mutable int culled_ = 0;
  // Reused from frame to frame by the sorts.
  mutable std::vector<SortKey> sortKeys_;
  mutable std::vector<MeshDraw> sortScratch_;
  // The last build's passes, whose draw vectors the next build fills again.
  mutable std::vector<CameraPass> spare_;
  struct OrderedOverlay {
    int order;
    OverlaySource* source;
  };
  mutable std::vector<OrderedOverlay> overlays_;
  static inline Renderer* current_ = nullptr;
};

}  // namespace engine
