#pragma once
// Draws frame draw lists with OpenGL ES 2 class shaders (runs on GLES2 or a desktop GL
// context that accepts them). Needs a current GL context on this thread for its whole
// life. Shader programs are built on first use or in a later frame (a failure is logged);
// meshes and textures are uploaded on first use and again when their version changes;
// render textures become framebuffer objects.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/DeviceInfo.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GlBackend : public RenderBackend {
 public:
  GlBackend();
  ~GlBackend() override;
  // Where screen passes and the UI go inside the drawable (letterboxing); the rest is
  // cleared black.
  void SetViewport(int x, int y, int width, int height, int drawableWidth, int drawableHeight);
  void Submit(const FrameDrawList& frame) override;
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
  const char* name() const override { return "gl"; }
  // The current context's chip: renderer name, shader level from the GL version, the
  // largest texture and, where the driver reports it, the video memory.
  static GraphicsFacts DescribeContext();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
