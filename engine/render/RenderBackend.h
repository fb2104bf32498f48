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

// Keeps the submitted frame where its submitter holds it, not a copy: the renderer keeps
// its frame until it builds the next one, and a copy moved a whole draw list through memory
// every frame.
class NullBackend : public RenderBackend {
 public:
  void Submit(const FrameDrawList& frame) override {
    last_ = &frame;
    ++frames_;
  }
  const char* name() const override { return "null"; }
  // The last submitted frame, as its submitter holds it now; empty before the first.
  const FrameDrawList& lastFrame() const { return last_ ? *last_ : none_; }
  int framesSubmitted() const { return frames_; }

 private:
  const FrameDrawList* last_ = nullptr;
  FrameDrawList none_;
  int frames_ = 0;
};

}  // namespace engine
