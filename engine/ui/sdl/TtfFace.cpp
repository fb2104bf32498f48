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

// A font file's bytes, mapped once, and one SDL_ttf font reading them that every pixel size
// shares. FreeType reads a face's tables and outlines as it needs them: through a file that
// is a seek and a read for every glyph, most of the cost of a large label's first letters.
// Mapped, only the pages a face touches are read (the CJK face is megabytes, mostly never
// asked for). A font opened per pixel size held its own tables, shaping caches and glyph
// cache: the eleven atlases of the menu kept over 3 MB of them.
class FontFile {
 public:
  static std::shared_ptr<FontFile> Load(const std::string& path) {
    auto& slot = loaded_[path];
    if (auto kept = slot.lock()) return kept;
    auto file = std::make_shared<FontFile>(path);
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
    if (font_) TTF_CloseFont(font_);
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
  // The font set to `pixelSize`, opened on first use; null when it cannot be opened or
  // sized. A size set as the font was opened gives the same glyphs and metrics: SDL_ttf
  // opens at a size by setting it.
  TTF_Font* At(int pixelSize) {
    if (font_ && fontPixels_ == pixelSize) return font_;
    if (!font_) {
      SDL_RWops* rw = SDL_RWFromConstMem(data_, static_cast<int>(size_));
      font_ = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
      if (!font_) return nullptr;
    } else if (TTF_SetFontSize(font_, pixelSize) != 0) {
      fontPixels_ = 0;
      return nullptr;
    }
    fontPixels_ = pixelSize;
    return font_;
  }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  TTF_Font* font_ = nullptr;
  int fontPixels_ = 0;  // the size font_ is set to; 0 when unknown
  static inline std::map<std::string, std::weak_ptr<FontFile>> loaded_;
};

// Every call sets its files' font to this face's size first.
class TtfFace : public FontFace {
 public:
  TtfFace(std::vector<std::shared_ptr<FontFile>> files, int pixelSize)
      : files_(std::move(files)), pixelSize_(pixelSize) {
    // The first file's metrics, as the face is asked for them between other sizes' glyphs.
    if (TTF_Font* f = files_[0]->At(pixelSize_)) {
      ascent_ = static_cast<float>(TTF_FontAscent(f));
      descent_ = static_cast<float>(-TTF_FontDescent(f));
      lineHeight_ = static_cast<float>(TTF_FontLineSkip(f));
    }
  }
  float ascent() const override { return ascent_; }
  float descent() const override { return descent_; }
  float lineHeight() const override { return lineHeight_; }

  bool Advance(uint32_t cp, float& advance) override {
    for (const auto& file : files_) {
      TTF_Font* f = file->At(pixelSize_);
      if (!f || !TTF_GlyphIsProvided32(f, cp)) continue;
      int minx, maxx, miny, maxy, adv;
      if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) continue;
      advance = static_cast<float>(adv);
      return true;
    }
    return false;
  }

  bool Rasterize(uint32_t cp, GlyphBitmap& out) override {
    out = {};
    for (const auto& file : files_) {
      TTF_Font* f = file->At(pixelSize_);
      if (!f || !TTF_GlyphIsProvided32(f, cp)) continue;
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
  std::vector<std::shared_ptr<FontFile>> files_;
  int pixelSize_;
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
};

}  // namespace

std::unique_ptr<FontFace> OpenTtfFace(const std::vector<std::string>& files, int pixelSize) {
  if (!EnsureTtf()) return nullptr;
  std::vector<std::shared_ptr<FontFile>> kept;
  for (const std::string& path : files) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      Debug::LogWarning("Font file missing: " + path);
      continue;
    }
    const std::shared_ptr<FontFile> file = FontFile::Load(path);
    if (file && file->At(pixelSize)) {
      kept.push_back(file);
    } else {
      Debug::LogWarning("Cannot open font " + path + ": " + (file ? TTF_GetError() : SDL_GetError()));
    }
  }
  if (kept.empty()) return nullptr;
  return std::make_unique<TtfFace>(std::move(kept), pixelSize);
}

}  // namespace engine
