#pragma once
// Executes a frame's draw list. The GL backend draws it; the null backend keeps it, so
// tests and the headless runner see exactly what would be drawn.
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Submit(const FrameDrawList& frame) = 0;
  // Reads the last submitted frame back as RGBA8 rows top-down; false when it cannot.
  virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    (void)width, (void)height, (void)rgba;
    return false;
  }
  virtual const char* name() const = 0;
};

class NullBackend : public RenderBackend {
 public:
  void Submit(const FrameDrawList& frame) override {
    last_ = frame;
    ++frames_;
  }
  const char* name() const override { return "null"; }
  const FrameDrawList& lastFrame() const { return last_; }
  int framesSubmitted() const { return frames_; }

 private:
  FrameDrawList last_;
  int frames_ = 0;
};

}  // namespace engine
