#pragma once
// A frame as plain data: what the renderer decided to draw, for a backend to execute.
// Built on the CPU every frame; the null backend keeps it for tests.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace engine {

struct Mesh;
class Material;
class Texture;
class RenderTexture;

struct MeshDraw {
  const Mesh* mesh;
  const Material* material;
  uint32_t submesh;
  Matrix4x4 model;
  float viewDepth;  // distance along the view axis, for sorting transparent draws
};

struct BillboardDraw {
  Vector3 position;
  float size;
  Color color;
};

struct LightingState {
  Vector3 lightDirection{0.45f, -0.6f, 0.66f};  // direction the light travels, world space
  Color lightColor = Color::white();
  Color ambient{0.45f, 0.45f, 0.5f, 1};
  bool fog = false;
  Color fogColor;
  float fogStart = 0, fogEnd = 1;
};

struct CameraPass {
  Matrix4x4 view, projection;
  Vector3 cameraPosition;
  RenderTexture* target = nullptr;  // null: the screen
  int width = 0, height = 0;
  int clearMode = 0;  // CameraClearFlags
  Color clearColor, skyTop, skyBottom;
  LightingState lighting;
  std::vector<MeshDraw> opaque;       // front to back
  std::vector<MeshDraw> transparent;  // back to front
  std::vector<BillboardDraw> billboards;
};

// Canvas-space triangles already transformed to screen pixels (origin bottom left).
struct UIVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

struct UIClip {
  float xMin = -1e9f, yMin = -1e9f, xMax = 1e9f, yMax = 1e9f;
  bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  UIClip Intersect(const UIClip& o) const;
};

// A run of triangles with one texture and one clip rectangle.
struct UIBatch {
  const Texture* texture;  // null: white
  UIClip clip;
  uint32_t firstIndex, indexCount;
  bool alphaTexture;  // glyph atlases: the texture's alpha masks the vertex colour
};

struct UIDrawList {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UIBatch> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
  // Starts or extends the batch for this texture and clip; returns the base vertex index.
  uint32_t Begin(const Texture* texture, const UIClip& clip, bool alphaTexture = false);
  void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 uvA, Vector2 uvB, Vector2 uvC, Vector2 uvD,
               Color color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Room at the end for `count` vertices, and for the indices of `count` triangles of the
  // open batch, for the caller to fill in.
  UIVertex* AddVertices(size_t count);
  uint32_t* AddTriangles(size_t count);
  void Close();  // ends the open batch
 private:
  bool open_ = false;
};

struct FrameDrawList {
  int screenWidth = 0, screenHeight = 0;
  std::vector<CameraPass> passes;
  UIDrawList ui;
  void Clear() {
    passes.clear();
    ui.Clear();
  }
  size_t meshDrawCount() const {
    size_t n = 0;
    for (const auto& p : passes) n += p.opaque.size() + p.transparent.size();
    return n;
  }
};

}  // namespace engine
