#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Font.h"

namespace {

using engine::FontFace;
using engine::GlyphAtlas;
using engine::GlyphBitmap;

// Every code point is an opaque square of `side` pixels with the code point's low byte
// as its coverage, so a glyph's pixels can be found in the atlas again.
class SquareFace : public FontFace {
 public:
  explicit SquareFace(int side) : side_(side) {}
  float ascent() const override { return static_cast<float>(side_); }
  float descent() const override { return 0; }
  float lineHeight() const override { return static_cast<float>(side_); }
  bool Rasterize(uint32_t cp, GlyphBitmap& out) override {
    ++rasterized;
    out = {};
    out.width = out.height = side_;
    out.advance = static_cast<float>(side_);
    out.alpha.assign(static_cast<size_t>(side_) * side_, static_cast<uint8_t>(cp & 0xFF));
    return true;
  }
  bool Advance(uint32_t, float& advance) override {
    advance = static_cast<float>(side_);
    return true;
  }
  int rasterized = 0;

 private:
  int side_;
};

// The alpha the atlas shows at the middle of a glyph's uv rect.
uint8_t AlphaAtCentre(const GlyphAtlas& atlas, const engine::Glyph& g) {
  const auto& t = *atlas.texture();
  const int x = static_cast<int>((g.uv.x + g.uv.width / 2) * t.width());
  const int y = static_cast<int>((g.uv.y + g.uv.height / 2) * t.height());
  return static_cast<uint8_t>(t.GetPixel(x, y).a * 255 + 0.5f);
}

class GlyphAtlasTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
};

TEST_F(GlyphAtlasTest, StartsSmallAndGrowsKeepingEveryGlyphsPixels) {
  auto face = std::make_unique<SquareFace>(30);
  GlyphAtlas atlas(std::move(face), 32, 1024);
  EXPECT_EQ(atlas.texture()->width(), GlyphAtlas::kFirstSize);
  // With the shelves left part-filled at the smaller sizes, 60 squares of 31 pixels (with
  // their gaps) need more than 256 x 256.
  for (uint32_t cp = 1; cp <= 60; ++cp) atlas.Get(cp);
  EXPECT_EQ(atlas.texture()->width(), 512);
  EXPECT_EQ(atlas.texture()->height(), 512);
  for (uint32_t cp = 1; cp <= 60; ++cp) {
    const engine::Glyph& g = atlas.Get(cp);
    EXPECT_NEAR(g.uv.width * atlas.texture()->width(), 30, 1e-3) << cp;
    EXPECT_EQ(AlphaAtCentre(atlas, g), cp) << cp;
  }
}

TEST_F(GlyphAtlasTest, AGlyphWiderThanTheFirstTextureGrowsIt) {
  GlyphAtlas atlas(std::make_unique<SquareFace>(200), 128, 1024);
  const engine::Glyph& g = atlas.Get('A');
  EXPECT_EQ(atlas.texture()->width(), 256);
  EXPECT_EQ(AlphaAtCentre(atlas, g), 'A');
}

TEST_F(GlyphAtlasTest, AFullAtlasClearsAndKeepsDrawing) {
  GlyphAtlas atlas(std::make_unique<SquareFace>(60), 64, GlyphAtlas::kFirstSize);
  for (uint32_t cp = 1; cp <= 4; ++cp) atlas.Get(cp);  // two shelves of two fill it
  EXPECT_EQ(atlas.glyphCount(), 4u);
  const engine::Glyph& fifth = atlas.Get(5);
  EXPECT_EQ(atlas.texture()->width(), GlyphAtlas::kFirstSize);
  EXPECT_EQ(atlas.glyphCount(), 1u);
  EXPECT_EQ(AlphaAtCentre(atlas, fifth), 5);
}

// A text warmed again is passed over, until a clear takes its glyphs away.
TEST_F(GlyphAtlasTest, WarmingATextAgainMakesItsGlyphsOnlyAfterAClear) {
  GlyphAtlas atlas(std::make_unique<SquareFace>(60), 64, GlyphAtlas::kFirstSize);
  const std::string first = "\x01\x02";
  atlas.Warm(first);
  atlas.Warm(first);
  EXPECT_EQ(atlas.glyphCount(), 2u);
  atlas.Warm("\x03\x04\x05");  // the fifth glyph clears the full atlas
  ASSERT_EQ(atlas.clears(), 1u);
  EXPECT_FALSE(atlas.Has(1));
  atlas.Warm(first);
  EXPECT_TRUE(atlas.Has(1) && atlas.Has(2));
}

TEST_F(GlyphAtlasTest, AdvancesNeedNoRasterising) {
  auto face = std::make_unique<SquareFace>(20);
  SquareFace* seen = face.get();
  GlyphAtlas atlas(std::move(face), 24);
  EXPECT_FLOAT_EQ(atlas.Advance('x'), 20);
  EXPECT_EQ(seen->rasterized, 0);
  EXPECT_EQ(atlas.glyphCount(), 0u);
  atlas.Get('x');
  EXPECT_FLOAT_EQ(atlas.Advance('x'), 20);
  EXPECT_EQ(seen->rasterized, 1);
}

// The faces of every pixel size share one font per file, set to each face's size as it asks:
// asked in turn, each size must draw what a face opened alone at that size draws.
TEST_F(GlyphAtlasTest, FacesSharingAFontFileDrawWhatAFaceOfTheirOwnDraws) {
  const std::vector<std::string>& files = engine::Font::Default()->files();
  const int sizes[] = {16, 24, 32, 48, 64, 96, 128};
  const uint32_t chars[] = {'A', 'g', '%', 0xE9, 0x5546, 0x4EFB, 0x2603};  // Latin, CJK, missing
  struct Drawn {
    bool found;
    GlyphBitmap bmp;
    float ascent, descent, lineHeight;
  };
  const auto draw = [](FontFace& face, uint32_t cp) {
    Drawn d{};
    d.found = face.Rasterize(cp, d.bmp);
    d.ascent = face.ascent(), d.descent = face.descent(), d.lineHeight = face.lineHeight();
    return d;
  };
  std::map<std::pair<int, uint32_t>, Drawn> alone;
  for (const int px : sizes) {
    const std::unique_ptr<FontFace> face = FontFace::Open(files, px);  // the only face open
    for (const uint32_t cp : chars) alone[{px, cp}] = draw(*face, cp);
  }
  if (alone[{16, 'A'}].bmp.alpha.empty()) GTEST_SKIP() << "no rasteriser or no font files here";
  std::vector<std::unique_ptr<FontFace>> faces;
  for (const int px : sizes) faces.push_back(FontFace::Open(files, px));
  for (const uint32_t cp : chars)
    for (size_t i = faces.size(); i-- > 0;) {
      const Drawn got = draw(*faces[i], cp), want = alone[{sizes[i], cp}];
      float advance = -1;
      EXPECT_EQ(faces[i]->Advance(cp, advance), want.found) << sizes[i] << " " << cp;
      EXPECT_EQ(advance, want.found ? want.bmp.advance : -1) << sizes[i] << " " << cp;
      EXPECT_EQ(got.found, want.found) << sizes[i] << " " << cp;
      EXPECT_EQ(got.bmp.width, want.bmp.width) << sizes[i] << " " << cp;
      EXPECT_EQ(got.bmp.height, want.bmp.height) << sizes[i] << " " << cp;
      EXPECT_EQ(got.bmp.left, want.bmp.left) << sizes[i] << " " << cp;
      EXPECT_EQ(got.bmp.top, want.bmp.top) << sizes[i] << " " << cp;
      EXPECT_EQ(got.bmp.advance, want.bmp.advance) << sizes[i] << " " << cp;
      EXPECT_TRUE(got.bmp.alpha == want.bmp.alpha) << sizes[i] << " " << cp;
      EXPECT_EQ(got.ascent, want.ascent) << sizes[i];
      EXPECT_EQ(got.descent, want.descent) << sizes[i];
      EXPECT_EQ(got.lineHeight, want.lineHeight) << sizes[i];
    }
}

}  // namespace
