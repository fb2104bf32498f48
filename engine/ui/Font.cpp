/*
 * Decodes text to code points and keeps their glyphs packed in textures. A Font makes one
 * GlyphAtlas for each size step on first use, and each atlas owns a FontFace that measures and
 * rasterises. Layout can call Advance, which leaves the texture alone; Get rasterises, has Reserve
 * find room, and copies the coverage in. Reserve and Get share the shelf pen: Reserve leaves it
 * where the bitmap goes, and Get must then move it past. When the texture can grow no further, Get
 * empties the atlas and raises clears_, which tells holders of old glyphs to fetch them again.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

// A bad sequence uses up one byte, so decoding picks up again at the very next one. The bytes E2
// 82 41 give U+FFFD for E2, U+FFFD for the stray 82, then 'A'.
std::vector<uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: E2 >> 4 is 14, so three bytes. 0 marks a
    // continuation byte or an invalid lead.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask drops the length bits. For C3 A9, C3 & 1F is 3, and (3 << 6) | 29 hex is E9, the
    // letter é.
    uint32_t cp = len == 1 ? b : b & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

namespace {

// Ranges, mostly East Asian scripts and fullwidth forms, that the estimate gives a full em of
// advance.
bool IsWide(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6);
}

// Metrics without a rasteriser: a fixed-pitch estimate good enough for layout.
class EstimatedFace : public FontFace {
 public:
  explicit EstimatedFace(int px) : px_(static_cast<float>(px)) {}
  float ascent() const override { return px_ * 0.93f; }
  float descent() const override { return px_ * 0.24f; }
  float lineHeight() const override { return px_ * 1.17f; }
  // The bitmap stays empty, so GlyphAtlas::Get stores the advance and takes no room in the
  // texture.
  bool Rasterize(uint32_t cp, GlyphBitmap& out) override {
    out = {};
    return Advance(cp, out.advance);
  }
  // At 20 pixels a space is 6.4 wide, a Latin letter 12 and a wide character 20. It never fails,
  // so the replacement character is not tried with this face.
  bool Advance(uint32_t cp, float& advance) override {
    advance = cp == ' ' ? px_ * 0.32f : (IsWide(cp) ? px_ : px_ * 0.6f);
    return true;
  }

 private:
  float px_;
};

}  // namespace

#if KC_WINDOW
std::unique_ptr<FontFace> OpenTtfFace(const std::vector<std::string>& files, int pixelSize);
#endif

// Never returns null: when no TTF face opens, the estimate stands in.
std::unique_ptr<FontFace> FontFace::Open(const std::vector<std::string>& files, int pixelSize) {
#if KC_WINDOW
  if (auto f = OpenTtfFace(files, pixelSize)) return f;
#else
  (void)files;
#endif
  return std::make_unique<EstimatedFace>(pixelSize);
}

GlyphAtlas::GlyphAtlas(const std::vector<std::string>& files, int pixelSize, int atlasSize)
    : GlyphAtlas(FontFace::Open(files, pixelSize), pixelSize, atlasSize) {}

GlyphAtlas::GlyphAtlas(std::unique_ptr<FontFace> face, int pixelSize, int atlasSize)
    : face_(std::move(face)),
      pixelSize_(pixelSize),
      maxSize_(atlasSize),
      texture_(std::make_shared<Texture>(std::min(kFirstSize, atlasSize), std::min(kFirstSize, atlasSize),
                                         TextureFormat::Alpha8)) {}

// Fills shelves left to right, with a texel free around each bitmap. At size 128 with the pen at x
// 100, a bitmap 30 wide needs 131, so a new shelf starts at x 1, one texel below or above nothing
// but the previous shelf's tallest glyph.
bool GlyphAtlas::Reserve(int w, int h) {
  while (true) {
    const int size = texture_->width();
    if (w + 2 <= size) {
      if (shelfX_ + w + 1 > size) {
        shelfX_ = 1;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
      }
      if (shelfY_ + h + 1 <= size) return true;
    }
    if (size >= maxSize_) return false;
    const int next = std::min(size * 2, maxSize_);
    texture_->Enlarge(next, next);
    // Pixels stay put while the texture grows, so uvs shrink by old size over new: 0.5 becomes
    // 0.25 going from 128 to 256.
    const float k = static_cast<float>(size) / next;
    for (auto& [cp, g] : glyphs_) g.uv = {g.uv.x * k, g.uv.y * k, g.uv.width * k, g.uv.height * k};
  }
}

float GlyphAtlas::Advance(uint32_t cp) {
  if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second.advance;
  if (auto it = advances_.find(cp); it != advances_.end()) return it->second;
  float advance = 0;
  // Missing everywhere: the replacement character's advance, as Get draws it.
  if (!face_->Advance(cp, advance) && cp != 0xFFFD)
    if (!face_->Advance(0xFFFD, advance)) face_->Advance('?', advance);
  return advances_.emplace(cp, advance).first->second;
}

// The reference outlives later insertions, since unordered_map does not move its elements, but not
// a clear.
const Glyph& GlyphAtlas::Get(uint32_t cp) {
  if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
  GlyphBitmap bmp;
  if (!face_->Rasterize(cp, bmp) && cp != 0xFFFD) {
    // Missing everywhere: show the replacement character's glyph (or its metrics).
    if (!face_->Rasterize(0xFFFD, bmp)) face_->Rasterize('?', bmp);
  }
  // A blank glyph such as a space takes no room but is still stored, so it is rasterised once.
  const bool drawn = bmp.width > 0 && bmp.height > 0;
  bool placed = drawn && Reserve(bmp.width, bmp.height);
  if (drawn && !placed) {
    Debug::LogWarning("Glyph atlas full; clearing it");
    glyphs_.clear();
    // Must go together with glyphs_, or Warm would pass over texts whose glyphs are gone.
    warmed_.clear();
    ++clears_;
    texture_->Fill(Color::clear());
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
    placed = Reserve(bmp.width, bmp.height);  // false only for a glyph larger than the atlas
  }
  // Read after Reserve, which may have enlarged the texture; the uvs divide by the current size.
  const int size = texture_->width();
  Glyph g{{0, 0, 0, 0}, float(bmp.width), float(bmp.height), float(bmp.left), float(bmp.top), bmp.advance};
  if (placed) {
    // The coverage alone; the texture's rows go bottom-up.
    std::vector<uint8_t> rows(bmp.alpha.size());
    for (int y = 0; y < bmp.height; ++y)
      std::copy_n(&bmp.alpha[static_cast<size_t>(y) * bmp.width], bmp.width,
                  &rows[static_cast<size_t>(bmp.height - 1 - y) * bmp.width]);
    texture_->Blit(shelfX_, shelfY_, bmp.width, bmp.height, rows.data());
    g.uv = {float(shelfX_) / size, float(shelfY_) / size, float(bmp.width) / size, float(bmp.height) / size};
    shelfX_ += bmp.width + 1;
    shelfH_ = std::max(shelfH_, bmp.height);
  }
  // The stored glyph carries the advance from here on.
  advances_.erase(cp);
  return glyphs_.emplace(cp, g).first->second;
}

Font::Font(std::vector<std::string> files, std::string name) : files_(std::move(files)) {
  SetName(std::move(name));
}

std::shared_ptr<Font> Font::Default() {
  static const std::shared_ptr<Font> font =
      std::make_shared<Font>(std::vector<std::string>{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
                             "DejaVuSans");
  return font;
}

void Font::Register(const std::string& path, std::shared_ptr<Font> font) {
  registry_[path] = std::move(font);
}
bool Font::IsRegistered(const std::string& path) { return registry_.count(path) != 0; }

// Looks in the registry alone; `path` is a key and is not opened as a file.
std::shared_ptr<Font> Font::Load(const std::string& path) {
  if (auto it = registry_.find(path); it != registry_.end()) return it->second;
  Debug::LogWarning("Font not found: " + path + "; using the default font");
  return Default();
}

int Font::AtlasPixelSize(float pixelSize) {
  // Rasterise at the next size up from a few steps, so scaling only ever shrinks.
  static constexpr int kSizes[] = {16, 24, 32, 48, 64, 96, 128};
  for (int s : kSizes)
    if (s >= pixelSize) return s;
  // Sizes above 128 use the 128 step too, and are then scaled up.
  return kSizes[std::size(kSizes) - 1];
}

void GlyphAtlas::Warm(const std::string& text) {
  // Marked before its glyphs are made: if Get clears the atlas midway, the mark goes too, and a
  // later call warms the text again.
  if (text.empty() || !warmed_.insert(std::hash<std::string>{}(text)).second) return;
  // The characters a label lays out and draws.
  for (uint32_t cp : DecodeUtf8(Debug::StripRichText(text)))
    if (cp != '\n' && cp != '\r') Get(cp);
}

void Font::Warm(const std::string& text, float pixelSize) { AtlasFor(pixelSize).Warm(text); }

GlyphAtlas& Font::AtlasFor(float pixelSize) {
  const int px = AtlasPixelSize(pixelSize);
  // Entries are not removed, so the returned reference holds as long as the font does.
  auto& slot = atlases_[px];
  if (!slot) slot = std::make_unique<GlyphAtlas>(files_, px);
  return *slot;
}

}  // namespace engine
