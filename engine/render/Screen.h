#pragma once
// Size of the drawable area in pixels. The window writes it on creation and resize; the
// headless runner keeps the 1080 x 1920 reference. Screen coordinates have the origin at
// the bottom left, y up.
namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
  }
  static float dpi() { return dpi_; }
  static void SetDpi(float d) { dpi_ = d; }

 private:
  static inline int width_ = 1080, height_ = 1920;
  static inline float dpi_ = 160;
};

}  // namespace engine
