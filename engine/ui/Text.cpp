#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool BreaksAnywhere(uint32_t cp) { return cp >= 0x2E80 && cp <= 0xFFEF; }
}  // namespace

float TextBase::Advance(GlyphAtlas& atlas, uint32_t cp, float scale) { return atlas.Advance(cp) * scale; }

TextBase::TextBase() {
  newIndex_ = newLabels_.size();
  newLabels_.push_back(this);
}

TextBase::~TextBase() { Unlist(); }

void TextBase::Unlist() {
  if (newIndex_ == SIZE_MAX) return;
  // Swap-remove: a scene torn down unlists hundreds of labels.
  TextBase* last = newLabels_.back();
  newLabels_[newIndex_] = last;
  last->newIndex_ = newIndex_;
  newLabels_.pop_back();
  newIndex_ = SIZE_MAX;
}

void TextBase::SetGlyphSet(std::string chars, std::vector<float> scales) {
  glyphSet_ = std::move(chars);
  glyphScales_ = std::move(scales);
  if (newIndex_ == SIZE_MAX) {
    newIndex_ = newLabels_.size();
    newLabels_.push_back(this);
  }
}

void TextBase::WarmNew() {
  if (newLabels_.empty()) return;
  std::vector<TextBase*> labels;
  labels.swap(newLabels_);
  for (TextBase* t : labels) t->newIndex_ = SIZE_MAX;
  for (TextBase* t : labels) t->Warm();
}

std::vector<int> TextBase::WarmAtlasSizes() {
  std::vector<int> sizes;
  // As Populate sizes it: best fit in the rectangle, times the vertical scale of the map to
  // the screen, whose turns and scales are those up the chain to the root canvas (positions
  // and rectangles move text without sizing it).
  rectTransform();  // as a drawn label gets on Awake
  Affine2D turns;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!go.GetComponent<RectTransform>()) break;
    if (const Canvas* c = go.GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    const Vector3 s = t->localScale();
    turns = Affine2D::Rotate(t->localEulerAngles().z) * Affine2D::Scale({s.x, s.y}) * turns;
  }
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const float base = ResolvedFontSize() * (canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f);
  const float k = std::sqrt(turns.c * turns.c + turns.d * turns.d);
  // A label scaled to nothing (a closed popup) is sized as it opens, at its own scale.
  const float onScreen = k > 0 ? base * k : base;
  const auto add = [&](float px) {
    const int atlas = Font::AtlasPixelSize(px);
    if (std::find(sizes.begin(), sizes.end(), atlas) == sizes.end()) sizes.push_back(atlas);
  };
  add(onScreen);
  for (const float s : glyphScales_) add(onScreen * s);
  return sizes;
}

void TextBase::Warm() {
  if (text_.empty() && glyphSet_.empty()) return;
  for (const int px : WarmAtlasSizes()) {
    font_->Warm(text_, static_cast<float>(px));
    font_->Warm(glyphSet_, static_cast<float>(px));
  }
}

std::vector<TextLine> TextBase::Layout(float size, float maxWidth) {
  GlyphAtlas& atlas = font_->AtlasFor(size);
  const float scale = size / atlas.pixelSize();
  const std::vector<uint32_t> chars = DecodeUtf8(Debug::StripRichText(text_));
  std::vector<TextLine> lines(1);
  size_t lastBreak = 0;  // index in the current line after which it may break
  bool hasBreak = false;
  for (uint32_t cp : chars) {
    TextLine* line = &lines.back();
    if (cp == '\n') {
      lines.emplace_back();
      hasBreak = false;
      continue;
    }
    if (cp == '\r') continue;
    const float adv = Advance(atlas, cp, scale);
    if (wrap_ && maxWidth > 0 && line->width + adv > maxWidth + 0.01f && !line->chars.empty() && cp != ' ') {
      TextLine next;
      if (hasBreak && lastBreak < line->chars.size()) {
        next.chars.assign(line->chars.begin() + lastBreak, line->chars.end());
        line->chars.resize(lastBreak);
      }
      while (!line->chars.empty() && line->chars.back() == ' ') line->chars.pop_back();
      while (!next.chars.empty() && next.chars.front() == ' ') next.chars.erase(next.chars.begin());
      line->width = 0;
      for (uint32_t c : line->chars) line->width += Advance(atlas, c, scale);
      for (uint32_t c : next.chars) next.width += Advance(atlas, c, scale);
      lines.push_back(std::move(next));
      line = &lines.back();
      hasBreak = false;
    }
    line->chars.push_back(cp);
    line->width += adv;
    if (cp == ' ' || BreaksAnywhere(cp)) {
      lastBreak = line->chars.size() - (cp == ' ' ? 0 : 1);
      if (BreaksAnywhere(cp)) lastBreak = line->chars.size() - 1;
      hasBreak = lastBreak > 0;
    }
  }
  return lines;
}

bool TextBase::Fits(float size, const Rect& r) {
  const auto lines = Layout(size, r.width);
  GlyphAtlas& atlas = font_->AtlasFor(size);
  const float lh = atlas.lineHeight() * size / atlas.pixelSize() * lineSpacing_;
  if (lh * lines.size() > r.height + 0.5f) return false;
  for (const auto& l : lines)
    if (l.width > r.width + 0.5f) return false;
  return true;
}

float TextBase::ResolvedFontSize() {
  if (!bestFit_) return fontSize_;
  const Rect r = rectTransform().rect();
  const FitKey key{textChanges_, font_.get(), r.width, r.height, minSize_, maxSize_, lineSpacing_, wrap_};
  if (key == fitKey_) return fitSize_;
  fitSize_ = SearchFontSize(r);
  fitKey_ = key;
  return fitSize_;
}

float TextBase::SearchFontSize(const Rect& r) {
  float lo = std::max(1.f, minSize_), hi = std::max(lo, maxSize_);
  if (Fits(hi, r)) return hi;
  // Whole sizes, as the engine's best fit.
  int a = static_cast<int>(lo), b = static_cast<int>(hi);
  while (a < b) {
    const int mid = (a + b + 1) / 2;
    if (Fits(static_cast<float>(mid), r))
      a = mid;
    else
      b = mid - 1;
  }
  return static_cast<float>(a);
}

float TextBase::preferredWidth() {
  float w = 0;
  for (const auto& l : Layout(fontSize_, 0)) w = std::max(w, l.width);
  return w;
}

float TextBase::preferredHeight() {
  GlyphAtlas& atlas = font_->AtlasFor(fontSize_);
  return atlas.lineHeight() * fontSize_ / atlas.pixelSize() * lineSpacing_ * Layout(fontSize_, 0).size();
}

void TextBase::Populate(UIDrawList& out, const Affine2D& m, const Rect& r, float alpha, const UIClip& clip) {
  const Color col = Tinted(alpha);
  if (col.a <= 0 || text_.empty()) return;
  float size = ResolvedFontSize();
  // Rasterise for the on-screen pixel size (the map's vertical scale).
  const float screenScale = std::sqrt(m.c * m.c + m.d * m.d);
  GlyphAtlas& atlas = font_->AtlasFor(size * screenScale);
  const float scale = size / atlas.pixelSize();
  GlyphAtlas& layoutAtlas = font_->AtlasFor(size);
  const LayoutKey key{textChanges_, &layoutAtlas, size, r.width, wrap_};
  if (!(key == layoutKey_)) {
    layout_ = Layout(size, r.width);
    layoutKey_ = key;
  }
  const std::vector<TextLine>& lines = layout_;
  const float lh = atlas.lineHeight() * scale * lineSpacing_;
  const float blockH = lh * lines.size();
  const int col3 = static_cast<int>(alignment_) % 3, row3 = static_cast<int>(alignment_) / 3;
  float top = row3 == 0 ? r.y + r.height : (row3 == 1 ? r.y + (r.height + blockH) / 2 : r.y + blockH);
  // The glyphs drawn last frame stand while their atlas has not been cleared since (their uvs
  // follow its growth): the look-ups are skipped. Otherwise every glyph first: a new one may
  // grow the atlas, which moves the uvs of the others.
  const GlyphKey glyphKey{layoutKey_, &atlas, atlas.clears()};
  const bool kept = glyphKey == glyphKey_;
  if (!kept) {
    for (const TextLine& line : lines)
      for (uint32_t cp : line.chars) atlas.Get(cp);
    glyphs_.clear();
  }
  const uint64_t clearsBefore = atlas.clears();
  size_t next = 0;
  const Texture* tex = atlas.texture().get();
  out.Begin(tex, clip, true);
  for (const TextLine& line : lines) {
    const float baseline = top - atlas.ascent() * scale;
    float x = col3 == 0 ? r.x : (col3 == 1 ? r.x + (r.width - line.width) / 2 : r.x + r.width - line.width);
    for (uint32_t cp : line.chars) {
      const Glyph& g = kept ? *glyphs_[next++] : atlas.Get(cp);
      if (!kept) glyphs_.push_back(&g);
      if (atlas.texture().get() != tex) {
        // The atlas was cleared and refilled mid-text: the earlier quads are stale, but
        // this frame still draws; the next one lays out against the new atlas.
        tex = atlas.texture().get();
      }
      if (g.width > 0) {
        const float x0 = x + g.left * scale, y1 = baseline + g.top * scale;
        const float x1 = x0 + g.width * scale, y0 = y1 - g.height * scale;
        const Rect& uv = g.uv;
        out.AddQuad(m.Apply({x0, y0}), m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0}), {uv.x, uv.y},
                    {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y},
                    col);
      }
      x += g.advance * scale;
    }
    top -= lh;
  }
  // Kept only if nothing moved while drawing: a clear mid-text leaves earlier pointers stale.
  if (!kept) glyphKey_ = atlas.clears() == clearsBefore ? glyphKey : GlyphKey{};
}

}  // namespace engine
