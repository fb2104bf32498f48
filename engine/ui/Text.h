#pragma once
// Labels. Both text components share layout: UTF-8 text wrapped on words (and between
// CJK characters) to the rectangle, lines placed by a nine-way alignment, optional best
// fit that shrinks the size until the text fits. Rich-text tags are not drawn.
// `PackageText` is the game's usual label; `EngineText` is the engine's basic text that
// takes a font resource.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextLine {
  std::vector<uint32_t> chars;
  float width = 0;
};

// Where a renderer draws, a label's glyphs are made with its scene rather than on the frame
// it first shows (a large title's letters cost up to a couple of milliseconds): every label
// built, in an active screen or not, makes its text's glyphs and its glyph set's at its
// laid-out on-screen size once its scene is built, or else before the canvases next draw.
class TextBase : public Graphic {
 public:
  TextBase();
  ~TextBase() override;
  TextBase(const TextBase&) = delete;
  TextBase& operator=(const TextBase&) = delete;

  // Characters the label may show besides its current text (a counter's digits), and scales
  // its animations draw it at relative to its size when its scene is built (a pop): their
  // glyphs are made with the others; on a label already warmed, before the next draw.
  void SetGlyphSet(std::string chars, std::vector<float> scales = {});
  // Makes the glyphs of every label built since the last call; canvases call it once a scene
  // is built and before drawing.
  static void WarmNew();
  // The on-screen pixel sizes of the atlases the label draws from at its own size and at
  // each scale of its glyph set.
  std::vector<int> WarmAtlasSizes();

  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    text_ = std::move(t);
    ++textChanges_;
  }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s > 0 ? s : 1; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> f) {
    font_ = f ? std::move(f) : Font::Default();
    ++textChanges_;  // a new font may sit where a freed one was
  }
  bool wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }

  // Size the text is drawn at after best fit in the current rectangle.
  float ResolvedFontSize();
  // Width and height of the text at the font size, unwrapped.
  float preferredWidth();
  float preferredHeight();
  // Lines at `size` within `maxWidth` (no wrap when maxWidth <= 0); widths in canvas units.
  std::vector<TextLine> Layout(float size, float maxWidth);

  void Populate(UIDrawList& out, const Affine2D& toScreen, const Rect& local, float alpha,
                const UIClip& clip) override;

 protected:
  bool bestFit_ = false;
  float minSize_ = 10, maxSize_ = 72;

 private:
  float Advance(GlyphAtlas& atlas, uint32_t cp, float scale);
  void Warm();
  void Unlist();
  std::string glyphSet_;
  std::vector<float> glyphScales_;
  // Index in newLabels_, or npos once warmed.
  size_t newIndex_ = SIZE_MAX;
  static inline std::vector<TextBase*> newLabels_;
  bool Fits(float size, const Rect& r);
  float SearchFontSize(const Rect& r);
  std::string text_;
  float fontSize_ = 36;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  std::shared_ptr<Font> font_ = Font::Default();
  bool wrap_ = true;
  float lineSpacing_ = 1;

  // What the last frame drew, kept while nothing it was worked out from has changed:
  // labels are laid out (and best fit searched) every frame, mostly to the same answer.
  // Glyphs other labels add to an atlas change no advance, so they leave these standing.
  struct LayoutKey {
    uint64_t text = UINT64_MAX;
    const GlyphAtlas* atlas = nullptr;
    float size = 0, maxWidth = 0;
    bool wrap = false;
    bool operator==(const LayoutKey&) const = default;
  };
  struct FitKey {
    uint64_t text = UINT64_MAX;
    const Font* font = nullptr;
    float width = 0, height = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
    bool wrap = false;
    bool operator==(const FitKey&) const = default;
  };
  uint64_t textChanges_ = 0;
  LayoutKey layoutKey_;
  std::vector<TextLine> layout_;
  FitKey fitKey_;
  float fitSize_ = 0;
  // The glyphs the layout drew, in order, and the clears of the atlas they were looked up in.
  struct GlyphKey {
    LayoutKey layout;
    const GlyphAtlas* atlas = nullptr;
    uint64_t clears = UINT64_MAX;
    bool operator==(const GlyphKey&) const = default;
  };
  GlyphKey glyphKey_;
  std::vector<const Glyph*> glyphs_;
};

class PackageText : public TextBase {
 public:
  bool enableAutoSizing() const { return bestFit_; }
  void SetEnableAutoSizing(bool on) { bestFit_ = on; }
  float fontSizeMin() const { return minSize_; }
  void SetFontSizeMin(float s) { minSize_ = s; }
  float fontSizeMax() const { return maxSize_; }
  void SetFontSizeMax(float s) { maxSize_ = s; }
};

class EngineText : public TextBase {
 public:
  EngineText() { SetFontSize(14); }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
  float resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(float s) { minSize_ = s; }
  float resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(float s) { maxSize_ = s; }
};

}  // namespace engine
