// SDL_ttf faces for the font cache. Needs only TTF_Init, not SDL's video.
#include <SDL.h>
#include <SDL_ttf.h>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KC_MAPPED_FONTS 1
#else
#define KC_MAPPED_FONTS 0
#endif

#include <algorithm>
#include <filesystem>
#include <map>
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

// A font file's bytes, mapped once and shared by the faces of every pixel size. FreeType
// reads a face's tables and outlines as it needs them: through a file that is a seek and a
// read for every glyph, most of the cost of a large label's first letters. Mapped, only the
// pages a face touches are read (the CJK face is megabytes, mostly never asked for).
class FontFile {
 public:
  static std::shared_ptr<const FontFile> Load(const std::string& path) {
    auto& slot = loaded_[path];
    if (auto kept = slot.lock()) return kept;
    auto file = std::make_shared<const FontFile>(path);
    if (!file->data_) return nullptr;
    slot = file;
    return file;
  }
  explicit FontFile(const std::string& path) {
#if KC_MAPPED_FONTS
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
      void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = p;
        size_ = static_cast<size_t>(st.st_size);
        mapped_ = true;
      }
    }
    if (fd >= 0) ::close(fd);
    if (data_) return;
#endif
    data_ = SDL_LoadFile(path.c_str(), &size_);
  }
  ~FontFile() {
#if KC_MAPPED_FONTS
    if (mapped_) {
      ::munmap(data_, size_);
      return;
    }
#endif
    SDL_free(data_);
  }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  // A face reading from these bytes; they must outlive it.
  TTF_Font* Open(int pixelSize) const {
    SDL_RWops* rw = SDL_RWFromConstMem(data_, static_cast<int>(size_));
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  static inline std::map<std::string, std::weak_ptr<const FontFile>> loaded_;
};

class TtfFace : public FontFace {
 public:
  TtfFace(std::vector<TTF_Font*> fonts, std::vector<std::shared_ptr<const FontFile>> files)
      : fonts_(std::move(fonts)), files_(std::move(files)) {}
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
      // The surface is a full line cell whose top is the face's ascent above the baseline;
      // only its inked box is kept, so a large size's atlas holds glyphs, not empty cells.
      SDL_LockSurface(conv);
      const auto alphaAt = [conv](int x, int y) {
        return static_cast<const uint8_t*>(conv->pixels)[static_cast<size_t>(y) * conv->pitch + x * 4 + 3];
      };
      int x0 = conv->w, x1 = -1, y0 = conv->h, y1 = -1;
      for (int y = 0; y < conv->h; ++y)
        for (int x = 0; x < conv->w; ++x)
          if (alphaAt(x, y))
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      if (x1 >= 0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.left = x0;
        out.top = TTF_FontAscent(f) - y0;
        out.alpha.resize(static_cast<size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
          for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
      }
      SDL_UnlockSurface(conv);
      SDL_FreeSurface(conv);
      return true;
    }
    return false;
  }

 private:
  std::vector<TTF_Font*> fonts_;
  std::vector<std::shared_ptr<const FontFile>> files_;  // the bytes the fonts read from
};

}  // namespace

std::unique_ptr<FontFace> OpenTtfFace(const std::vector<std::string>& files, int pixelSize) {
  if (!EnsureTtf()) return nullptr;
  std::vector<TTF_Font*> fonts;
  std::vector<std::shared_ptr<const FontFile>> kept;
  for (const std::string& path : files) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      Debug::LogWarning("Font file missing: " + path);
      continue;
    }
    const std::shared_ptr<const FontFile> file = FontFile::Load(path);
    if (TTF_Font* f = file ? file->Open(pixelSize) : nullptr) {
      fonts.push_back(f);
      kept.push_back(file);
    } else {
      Debug::LogWarning("Cannot open font " + path + ": " + (file ? TTF_GetError() : SDL_GetError()));
    }
  }
  if (fonts.empty()) return nullptr;
  return std::make_unique<TtfFace>(std::move(fonts), std::move(kept));
}

}  // namespace engine
