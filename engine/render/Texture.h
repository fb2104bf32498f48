#pragma once
// CPU-side images, RGBA8 or a single coverage byte per pixel. The GL backend uploads a texture
// when its version changes; a render texture is also a target a camera draws into, and UI
// images can show it like any other.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

enum class TextureFormat : uint8_t {
  RGBA8,
  // Coverage alone: reads as white with that alpha, and UI draws it so (mesh materials take
  // RGBA8). A glyph atlas needs no more, and it costs a quarter of RGBA8 here and in the driver.
  Alpha8,
};

class Texture : public Object {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  // Rows bottom-up, bytesPerPixel() bytes per pixel.
  std::span<const uint8_t> pixels() const { return {pixels_.get(), pixelBytes_}; }
  // An Alpha8 texture keeps the alpha alone.
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Fill(Color c);
  // Copies a w*h block of pixels in this texture's format (rows bottom-up) to (x, y);
  // clipped to the texture.
  void Blit(int x, int y, int w, int h, const uint8_t* data);
  void Resize(int width, int height);
  // Resizes keeping every pixel where it was (new ones clear), e.g. to grow an atlas.
  void Enlarge(int width, int height);
  uint64_t version() const { return version_; }
  void Touch() { ++version_; }
  virtual bool isRenderTarget() const { return false; }
  // False for a texture whose pixels live only on the GPU: pixels() is empty, reads give
  // clear black and writes are dropped.
  bool hasCpuPixels() const { return cpuPixels_; }

  // A 1x1 white texture shared by untextured draws.
  static std::shared_ptr<Texture> White();

 protected:
  struct GpuOnly {};
  Texture(int width, int height, GpuOnly);

 private:
  // Taken zeroed from calloc: fresh pages come clear from the system, so growing an atlas
  // to 4 MB does not also write 4 MB of zeros on the frame a glyph needs room.
  struct FreeBytes {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  using Pixels = std::unique_ptr<uint8_t[], FreeBytes>;
  int width_, height_;
  TextureFormat format_ = TextureFormat::RGBA8;
  Pixels pixels_;
  size_t pixelBytes_ = 0;
  uint64_t version_ = 1;
  bool cpuPixels_ = true;
};

// Its pixels stay on the GPU: it keeps no CPU copy (the shop makes dozens of 512x512 icons at
// every load of the game scene, which cost a megabyte each to clear for nothing).
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, GpuOnly{}) {}
  bool isRenderTarget() const override { return true; }

  // A picture made only once something shows it: the renderer calls `render` in the first
  // frame that draws this texture, before that frame's cameras render, so the owner can
  // switch on the camera that fills it. A target nobody draws costs no GPU memory (the
  // shop's 36 icons held 36 MB and a tenth of a second of raster at every scene load).
  void RenderOnFirstDraw(std::function<void()> render) { onFirstDraw_ = std::move(render); }
  bool waitsForFirstDraw() const { return static_cast<bool>(onFirstDraw_); }
  // Runs the hook once and drops it; false when there was none. Drawing does not change
  // the picture, so the renderer calls this on the textures it holds as const.
  bool RunFirstDraw() const;

 private:
  mutable std::function<void()> onFirstDraw_;
};

}  // namespace engine
