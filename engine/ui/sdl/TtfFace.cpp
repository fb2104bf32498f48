// SDL_ttf faces for the font cache. Needs only TTF_Init, not SDL's video.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

bool EnsureTtf() {
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Debug::LogError(std::string("TTF_Init failed: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

class TtfFace : public FontFace {
 public:
  explicit TtfFace(std::vector<TTF_Font*> fonts) : fonts_(std::move(fonts)) {}
  ~TtfFace() override {
    for (TTF_Font* f : fonts_) TTF_CloseFont(f);
  }
  float ascent() const override { return static_cast<float>(TTF_FontAscent(fonts_[0])); }
  float descent() const override { return static_cast<float>(-TTF_FontDescent(fonts_[0])); }
  float lineHeight() const override { return static_cast<float>(TTF_FontLineSkip(fonts_[0])); }

  bool Advance(uint32_t cp, float& advance) override {
    for (TTF_Font* f : fonts_) {
      if (!TTF_GlyphIsProvided32(f, cp)) continue;
      int minx, maxx, miny, maxy, adv;
      if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) continue;
      advance = static_cast<float>(adv);
      return true;
    }
    return false;
  }

  bool Rasterize(uint32_t cp, GlyphBitmap& out) override {
    out = {};
    for (TTF_Font* f : fonts_) {
      if (!TTF_GlyphIsProvided32(f, cp)) continue;
      int minx, maxx, miny, maxy, advance;
      if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
      out.advance = static_cast<float>(advance);
      if (cp == ' ' || cp == 0x3000) return true;
      SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
      if (!s) return true;
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (!conv) return true;
      out.width = conv->w;
      out.height = conv->h;
      // The surface is a full line cell whose top is the face's ascent above the baseline.
      out.left = 0;
      out.top = TTF_FontAscent(f);
      out.alpha.resize(static_cast<size_t>(conv->w) * conv->h);
      SDL_LockSurface(conv);
      for (int y = 0; y < conv->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
        for (int x = 0; x < conv->w; ++x) out.alpha[static_cast<size_t>(y) * conv->w + x] = row[x * 4 + 3];
      }
      SDL_UnlockSurface(conv);
      SDL_FreeSurface(conv);
      return true;
    }
    return false;
  }

 private:
  std::vector<TTF_Font*> fonts_;
};

}  // namespace

std::unique_ptr<FontFace> OpenTtfFace(const std::vector<std::string>& files, int pixelSize) {
  if (!EnsureTtf()) return nullptr;
  std::vector<TTF_Font*> fonts;
  for (const std::string& path : files) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      Debug::LogWarning("Font file missing: " + path);
      continue;
    }
    if (TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize))
      fonts.push_back(f);
    else
      Debug::LogWarning("Cannot open font " + path + ": " + TTF_GetError());
  }
  if (fonts.empty()) return nullptr;
  return std::make_unique<TtfFace>(std::move(fonts));
}

}  // namespace engine
