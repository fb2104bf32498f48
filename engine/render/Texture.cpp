/*
 * Edits images on the CPU as bottom-up rows of one or four bytes per pixel. The constructors go
 * through Resize, so the other methods can rely on a width and height of at least 1. A write that
 * goes through ends in Touch, whose version number tells the GL backend its copy is stale.
 * Textures built as GpuOnly have no buffer, so their pixel access is skipped.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/Mathf.h"

namespace engine {

Texture::Texture(int width, int height, TextureFormat format) : format_(format) { Resize(width, height); }

Texture::Texture(int width, int height, GpuOnly) : cpuPixels_(false) { Resize(width, height); }

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (cpuPixels_) {
    pixelBytes_ = static_cast<size_t>(width_) * height_ * bytesPerPixel();
    pixels_.reset(static_cast<uint8_t*>(std::calloc(pixelBytes_, 1)));
    if (!pixels_) throw std::bad_alloc();
  }
  Touch();
}

// The old buffer is moved out first, because Resize replaces it with a zeroed one. Rows are copied
// one at a time since a wider texture shifts them: growing 2x2 to 4x4 in RGBA8 moves row 1 from
// byte 8 to byte 16.
void Texture::Enlarge(int width, int height) {
  const int oldW = width_, oldH = height_;
  const Pixels old = std::move(pixels_);
  Resize(width, height);
  if (!cpuPixels_) return;
  const int w = std::min(oldW, width_), h = std::min(oldH, height_);
  const size_t bpp = bytesPerPixel();
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels_[static_cast<size_t>(y) * width_ * bpp], &old[static_cast<size_t>(y) * oldW * bpp],
                w * bpp);
}

void Texture::SetPixel(int x, int y, Color c) {
  if (!cpuPixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (format_ == TextureFormat::Alpha8) {
    // Adding 0.5 before the cast rounds to nearest: alpha 0.5 gives 128, where the bare cast would
    // give 127.
    pixels_[static_cast<size_t>(y) * width_ + x] = static_cast<uint8_t>(Mathf::Clamp01(c.a) * 255 + 0.5f);
    Touch();
    return;
  }
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = static_cast<uint8_t>(Mathf::Clamp01(c.r) * 255 + 0.5f);
  p[1] = static_cast<uint8_t>(Mathf::Clamp01(c.g) * 255 + 0.5f);
  p[2] = static_cast<uint8_t>(Mathf::Clamp01(c.b) * 255 + 0.5f);
  p[3] = static_cast<uint8_t>(Mathf::Clamp01(c.a) * 255 + 0.5f);
  Touch();
}

Color Texture::GetPixel(int x, int y) const {
  if (!cpuPixels_) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  if (format_ == TextureFormat::Alpha8)
    return Color::FromRGB8(255, 255, 255, pixels_[static_cast<size_t>(y) * width_ + x]);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::FromRGB8(p[0], p[1], p[2], p[3]);
}

void Texture::Fill(Color c) {
  const uint8_t v[4] = {static_cast<uint8_t>(Mathf::Clamp01(c.r) * 255 + 0.5f),
                        static_cast<uint8_t>(Mathf::Clamp01(c.g) * 255 + 0.5f),
                        static_cast<uint8_t>(Mathf::Clamp01(c.b) * 255 + 0.5f),
                        static_cast<uint8_t>(Mathf::Clamp01(c.a) * 255 + 0.5f)};
  if (pixels_ && format_ == TextureFormat::Alpha8)
    std::memset(pixels_.get(), v[3], pixelBytes_);
  else if (pixels_ && v[0] == v[1] && v[1] == v[2] && v[2] == v[3])
    std::memset(pixels_.get(), v[0], pixelBytes_);
  else
    for (size_t i = 0; i < pixelBytes_; i += 4) std::memcpy(&pixels_[i], v, 4);
  Touch();
}

void Texture::Blit(int x, int y, int w, int h, const uint8_t* data) {
  if (!cpuPixels_) return;
  // The columns inside the texture, copied a row at a time.
  const int first = std::max(0, -x), last = std::min(w, width_ - x);
  // With x = -2, w = 5 and a width of 4, first is 2 and last is 5: source columns 2 to 4 land in
  // columns 0 to 2.
  const size_t bpp = bytesPerPixel();
  for (int row = 0; row < h && first < last; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + x + first) * bpp],
                data + (static_cast<size_t>(row) * w + first) * bpp, (last - first) * bpp);
  }
  Touch();
}

bool RenderTexture::RunFirstDraw() const {
  if (!onFirstDraw_) return false;
  // The hook moves to a local and the member is emptied before the call, so a hook that registers
  // a new one neither destroys itself while running nor has the new one wiped afterwards.
  const std::function<void()> render = std::move(onFirstDraw_);
  onFirstDraw_ = nullptr;
  render();
  return true;
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(1, 1);
    t->Fill(Color::white());
    return t;
  }();
  return white;
}

}  // namespace engine
