#pragma once
// Fonts and their glyph caches. A font is a list of font files tried in order for each
// character (a Latin face, then a CJK face), rasterised at a few fixed pixel sizes into
// atlas textures that text scales from. Rasterising uses SDL_ttf where the window build
// has it (no video needed); without it, glyph metrics are estimated and glyphs are blank.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

struct GlyphBitmap {
  int width = 0, height = 0;
  // Offset of the bitmap's top-left corner from the pen on the baseline (y up).
  int left = 0, top = 0;
  float advance = 0;
  std::vector<uint8_t> alpha;  // rows top-down
};

// One set of font files opened at one pixel size.
class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual float ascent() const = 0;
  virtual float descent() const = 0;  // positive, below the baseline
  virtual float lineHeight() const = 0;
  // False when no file has the character.
  virtual bool Rasterize(uint32_t codepoint, GlyphBitmap& out) = 0;
  // The advance alone, as Rasterize gives it, without drawing the glyph; false as there.
  virtual bool Advance(uint32_t codepoint, float& advance) = 0;
  static std::unique_ptr<FontFace> Open(const std::vector<std::string>& files, int pixelSize);
};

struct Glyph {
  Rect uv;              // in the atlas
  float width, height;  // bitmap size at the atlas size
  float left, top, advance;
};

// Glyphs of one font at one pixel size, packed into one texture on shelves. The texture
// starts small and doubles (its glyphs keep their pixels, their uvs rescale) up to
// `atlasSize`; when that fills up it is cleared and refilled from the glyphs then asked
// for. Most atlases hold a title's few letters. The texture keeps coverage alone (Alpha8):
// a full-size one costs 1 MB twice over (here and in the GL driver), not 4 MB as RGBA8.
class GlyphAtlas {
 public:
  static constexpr int kFirstSize = 128;
  GlyphAtlas(const std::vector<std::string>& files, int pixelSize, int atlasSize = 1024);
  GlyphAtlas(std::unique_ptr<FontFace> face, int pixelSize, int atlasSize = 1024);
  // Rasterises the glyph on first use. A call may grow the texture, which rescales every
  // uv handed out before: get all of a text's glyphs before using any uv.
  const Glyph& Get(uint32_t codepoint);
  // The advance without rasterising (layout measures at sizes it never draws).
  float Advance(uint32_t codepoint);
  // Rasterises the glyphs `text` lacks, as a label laying it out draws them. Texts warmed
  // since the last clear are passed over: a reloaded scene's labels bring the same ones.
  void Warm(const std::string& text);
  int pixelSize() const { return pixelSize_; }
  float ascent() const { return face_->ascent(); }
  float descent() const { return face_->descent(); }
  float lineHeight() const { return face_->lineHeight(); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  size_t glyphCount() const { return glyphs_.size(); }
  bool Has(uint32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
  // Grows whenever this atlas is cleared: a glyph handed out before stays where it was
  // (its uv follows growth) while the count holds. An atlas's advances never change, so
  // layouts depend on which atlas they measured with, not on what it holds.
  uint64_t clears() const { return clears_; }

 private:
  // Moves the pen to where a w*h bitmap fits, doubling the texture as needed; false when
  // it does not fit at full size.
  bool Reserve(int w, int h);

  std::unique_ptr<FontFace> face_;
  int pixelSize_, maxSize_;
  std::shared_ptr<Texture> texture_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint32_t, float> advances_;
  // Hashes of the texts warmed since the last clear (a collision only leaves glyphs to the draw).
  std::unordered_set<size_t> warmed_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  uint64_t clears_ = 0;
};

class Font : public Object {
 public:
  explicit Font(std::vector<std::string> files, std::string name = {});
  // DejaVu Sans with WenQuanYi Micro Hei for CJK.
  static std::shared_ptr<Font> Default();
  // Fonts by resource path ("GameSettings/REPLACEMENTFONT"); Load falls back to the
  // default font with a warning when the name is unknown.
  static void Register(const std::string& path, std::shared_ptr<Font> font);
  static std::shared_ptr<Font> Load(const std::string& path);
  static bool IsRegistered(const std::string& path);

  const std::vector<std::string>& files() const { return files_; }
  // The atlas used for text drawn `pixelSize` pixels tall on screen, and its pixel size.
  GlyphAtlas& AtlasFor(float pixelSize);
  static int AtlasPixelSize(float pixelSize);
  // Rasterises the glyphs `text` lacks in the atlas that draws it `pixelSize` pixels tall.
  // A label's first frame at a size makes them all at once; this makes them ahead.
  void Warm(const std::string& text, float pixelSize);

 private:
  std::vector<std::string> files_;
  std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
  static inline std::map<std::string, std::shared_ptr<Font>> registry_;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& s);

}  // namespace engine
