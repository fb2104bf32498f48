/*
 * Draws a finished frame list with OpenGL ES 2 calls. Submit brings changed textures up to date,
 * clears the window, runs the camera passes in list order and lays the UI on top. Meshes and
 * textures are copied to the GPU when first drawn and again when their version changes; the copies
 * carry the number of the frame that last used them, and those left unused are dropped. GL state
 * such as the bound framebuffer, depth mask and blending carries over from one step to the next,
 * so the steps set what they depend on. The calls need the GL context current on the calling
 * thread.
 */
#include "engine/render/gl/GlBackend.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The normal leaves here unnormalised, scaled along with the model; the fragment shader normalises
// it after interpolation. World position is passed on for the fog distance.
const char* kMeshVS = R"(
attribute vec3 aPos; attribute vec3 aNormal; attribute vec4 aColor; attribute vec2 aUv;
uniform mat4 uModel; uniform mat4 uViewProj;
varying vec3 vNormal; varying vec4 vColor; varying vec2 vUv; varying vec3 vWorld;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(uModel) * aNormal;
  vColor = aColor; vUv = aUv;
  gl_Position = uViewProj * w;
})";

// Toon shading switches from the shade colour to the light colour in a narrow band around the
// threshold: at 0.5, a facing of 0.48 is all shade and 0.52 all light. The other lit path flips
// the facing on back faces, so thin two-sided surfaces are lit from either side. Emission is added
// before fog and so fades with distance: with a fog range of 25 to 80, a point 52.5 away is half
// fog colour.
const char* kMeshFS = R"(
precision mediump float;
varying vec3 vNormal; varying vec4 vColor; varying vec2 vUv; varying vec3 vWorld;
uniform sampler2D uTex; uniform vec4 uColor; uniform vec4 uShade; uniform vec3 uEmission;
uniform vec3 uLightDir; uniform vec3 uLightColor; uniform vec3 uAmbient;
uniform float uLit; uniform float uToon; uniform float uThreshold;
uniform float uFog; uniform vec3 uFogColor; uniform vec2 uFogRange; uniform vec3 uCamPos;
void main() {
  vec4 base = uColor * vColor * texture2D(uTex, vUv);
  vec3 c = base.rgb;
  if (uLit > 0.5) {
    vec3 n = normalize(vNormal);
    float ndl = dot(n, -normalize(uLightDir));
    if (!gl_FrontFacing && uToon < 0.5) ndl = -ndl;
    if (uToon > 0.5) {
      float lit = smoothstep(uThreshold - 0.02, uThreshold + 0.02, ndl);
      c = base.rgb * mix(uShade.rgb, uLightColor, lit);
    } else {
      c = base.rgb * (uAmbient + uLightColor * max(ndl, 0.0));
    }
  }
  c += uEmission;
  if (uFog > 0.5) {
    float d = distance(vWorld, uCamPos);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c = mix(c, uFogColor, f);
  }
  gl_FragColor = vec4(c, base.a);
})";

// Positions are already in clip space. Across the visible height vY runs from 0 at the bottom edge
// to 1 at the top, whatever way the camera looks, so the gradient stays fixed to the screen.
const char* kSkyVS = R"(
attribute vec2 aPos; varying float vY;
void main() { vY = aPos.y * 0.5 + 0.5; gl_Position = vec4(aPos, 0.999, 1.0); })";

const char* kSkyFS = R"(
precision mediump float; varying float vY; uniform vec4 uTop; uniform vec4 uBottom;
void main() { gl_FragColor = mix(uBottom, uTop, clamp(vY, 0.0, 1.0)); })";

// Screen-space UI and billboards: position already in the target's pixels or in world.
const char* kFlatVS = R"(
attribute vec3 aPos; attribute vec2 aUv; attribute vec4 aColor; uniform mat4 uMVP;
varying vec2 vUv; varying vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = uMVP * vec4(aPos, 1.0); })";

const char* kPlainFS = R"(
precision mediump float; varying vec4 vColor;
void main() { gl_FragColor = vColor; })";

// uMode 0 multiplies texture and vertex colour, and 1 takes only the texture's alpha as a mask.
// Mode 2 ignores the texture and draws a soft disc: d is 0 at the quad's centre and 1 at the
// middle of a side, so the disc is solid up to d = 2/3, half faded at 5/6 and gone at 1.
const char* kFlatFS = R"(
precision mediump float; varying vec2 vUv; varying vec4 vColor;
uniform sampler2D uTex; uniform float uMode;
void main() {
  vec4 t = texture2D(uTex, vUv);
  if (uMode > 1.5) {
    float d = length(vUv - vec2(0.5)) * 2.0;
    gl_FragColor = vec4(vColor.rgb, vColor.a * clamp((1.0 - d) * 3.0, 0.0, 1.0));
  } else if (uMode > 0.5) {
    gl_FragColor = vec4(vColor.rgb, vColor.a * t.a);
  } else {
    gl_FragColor = vColor * t;
  }
})";

// Returns 0 on failure, after logging the driver's message and deleting the shader, so callers
// have only the zero to test.
GLuint Compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError(std::string("Shader compile failed: ") + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Built on first use, or by Warm in a frame that has time to spare: the loading screen
// draws with one of them only, and compiling the others held its first picture.
struct Program {
  const char* vs;
  const char* fs;
  // A name's place in this list becomes its attribute location. The draw code uses those locations
  // as bare numbers, so reordering a list means changing the matching glVertexAttribPointer calls.
  std::vector<const char*> attribs;
  GLuint id = 0;
  bool tried = false;  // once: a program that failed has logged why, and draws nothing
  // Needs a linked program. A name the linker dropped or never saw gives -1, which the glUniform
  // calls ignore without an error.
  GLint Uni(const char* n) const { return glGetUniformLocation(id, n); }
  void Use() {
    Warm();
    glUseProgram(id);
  }
  void Warm() {
    if (tried) return;
    tried = true;
    Build();
  }
  bool Build() {
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return false;
    id = glCreateProgram();
    glAttachShader(id, v);
    glAttachShader(id, f);
    GLuint loc = 0;
    // Locations take effect at link time, so they have to be bound before glLinkProgram.
    for (const char* a : attribs) glBindAttribLocation(id, loc++, a);
    glLinkProgram(id);
    // Shaders still attached to a program are only marked for deletion here; GL frees them
    // together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      Debug::LogError(std::string("Shader link failed: ") + log);
      return false;
    }
    return true;
  }
};

struct GpuMesh {
  GLuint vbo = 0;
  std::vector<GLuint> ibos;
  std::vector<GLsizei> counts;
  uint64_t version = ~0ull;
  size_t vertexCount = 0;
  Vector3 first;
  int64_t lastUsed = 0;
};

struct GpuTexture {
  GLuint tex = 0, fbo = 0, depth = 0;
  uint64_t version = 0;
  int w = 0, h = 0;
  int64_t lastUsed = 0;
  // Render targets hold their pixels only here: they stay while their texture lives.
  std::shared_ptr<const bool> alive;
};

// Maps (0, 0) to the bottom left corner and (w, h) to the top right, matching Screen's
// coordinates.
Matrix4x4 Ortho(float w, float h) { return Matrix4x4::Ortho(0, w, 0, h, -1, 1); }

}  // namespace

// Holds the GL objects and caches that live across frames. The entries are created lazily by
// Upload and TextureFor, which also stamp them with the frame counter that Evict measures age
// against.
struct GlBackend::Impl {
  Program mesh{kMeshVS, kMeshFS, {"aPos", "aNormal", "aColor", "aUv"}};
  Program sky{kSkyVS, kSkyFS, {"aPos"}};
  Program flat{kFlatVS, kFlatFS, {"aPos", "aUv", "aColor"}};
  // Untextured UI (panels, backgrounds, bars): no texture read per pixel, which is most of
  // a software rasteriser's time on a full-screen panel.
  Program plain{kFlatVS, kPlainFS, {"aPos", "aUv", "aColor"}};
  GLuint whiteTex = 0, streamVbo = 0, streamIbo = 0, skyVbo = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<int64_t, GpuTexture> textures;
  // Depth buffers of render targets, one per size: every pass into a target clears its
  // depth first, so targets drawn one after another can share it (the shop's 36 icons
  // took 18 MB of depth between them).
  std::map<std::pair<int, int>, GLuint> targetDepth;
  // vx to vh is the part of the window the picture goes into, dw and dh the whole drawable. Sizes
  // start at 1 and SetViewport keeps them at least that.
  int vx = 0, vy = 0, vw = 1, vh = 1, dw = 1, dh = 1;
  // Counts Submit calls and serves as the clock for eviction, so ages are in frames and not in
  // seconds.
  int64_t frame = 0;

  // Returns the GPU copy of a mesh, rebuilding the vertex buffer and the index buffers together
  // when it is stale. It leaves its buffers bound after a rebuild but not after a cache hit, so
  // callers bind what they draw from.
  GpuMesh& Upload(const Mesh& m) {
    GpuMesh& g = meshes[&m];
    g.lastUsed = frame;
    const Vector3 first = m.vertices.empty() ? Vector3{} : m.vertices[0];
    // The cache is keyed by address, and a new mesh can be allocated where a freed one was.
    // Comparing vertex count, first vertex and submesh count as well as the version catches such a
    // newcomer when its version number happens to match.
    if (g.vbo && g.version == m.version && g.vertexCount == m.vertices.size() && g.first == first &&
        g.ibos.size() == m.submeshes.size())
      return g;
    if (!g.vbo) glGenBuffers(1, &g.vbo);
    // Interleaved: pos3 normal3 color4 uv2.
    std::vector<float> data;
    data.reserve(m.vertices.size() * 12);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
      const Vector3 p = m.vertices[i];
      // Normals, colours and uvs may be shorter than the vertex list. Vertices past their end get
      // an upward normal, white and uv (0, 0), so the layout stays at 12 floats per vertex.
      const Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3{0, 1, 0};
      const Color c = i < m.colors.size() ? m.colors[i] : Color::white();
      const Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{};
      data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STATIC_DRAW);
    // The number of submeshes may have changed, so the old index buffers are deleted and a new set
    // made, while the vertex buffer's name is kept and refilled.
    if (!g.ibos.empty()) glDeleteBuffers(static_cast<GLsizei>(g.ibos.size()), g.ibos.data());
    g.ibos.assign(m.submeshes.size(), 0);
    g.counts.assign(m.submeshes.size(), 0);
    glGenBuffers(static_cast<GLsizei>(g.ibos.size()), g.ibos.data());
    for (size_t s = 0; s < m.submeshes.size(); ++s) {
      // GLES2 guarantees 16-bit indices only; 32-bit ones are narrowed when they fit.
      std::vector<uint16_t> idx;
      idx.reserve(m.submeshes[s].size());
      for (uint32_t i : m.submeshes[s]) idx.push_back(static_cast<uint16_t>(std::min<uint32_t>(i, 65535)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibos[s]);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 2, idx.data(), GL_STATIC_DRAW);
      g.counts[s] = static_cast<GLsizei>(idx.size());
    }
    if (m.vertices.size() > 65535)
      Debug::LogWarning("Mesh has more than 65535 vertices; it will draw wrongly");
    g.version = m.version;
    g.vertexCount = m.vertices.size();
    g.first = first;
    return g;
  }

  // Returns the GPU side of a texture, made or refreshed as needed. An ordinary texture is
  // uploaded again when its version differs; a render target has no CPU pixels to upload, so only
  // a change of size makes it allocate again. Creating or resizing a target ends with framebuffer
  // 0 bound.
  GpuTexture& TextureFor(const Texture& t) {
    GpuTexture& g = textures[t.GetInstanceID()];
    g.lastUsed = frame;
    if (t.isRenderTarget()) {
      // The flag is shared with the texture object, so Evict can ask whether the texture still
      // exists without touching a pointer to it.
      if (!g.alive) g.alive = t.aliveFlag();
      if (g.tex && g.w == t.width() && g.h == t.height()) return g;
      if (!g.tex) {
        glGenTextures(1, &g.tex);
        glGenFramebuffers(1, &g.fbo);
      }
      g.w = t.width(), g.h = t.height();
      glBindTexture(GL_TEXTURE_2D, g.tex);
      // Null data allocates storage without filling it; the picture comes from the camera pass
      // that draws into the target.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, g.w, g.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      // The lookup inserts 0 for a size not seen before, and the reference lets glGenRenderbuffers
      // write the new name straight into the map. Sharing by size works because a framebuffer's
      // attachments must have equal dimensions in GLES2.
      GLuint& depth = targetDepth[{g.w, g.h}];
      if (!depth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, g.w, g.h);
      }
      g.depth = depth;
      glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.tex, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("Render texture framebuffer is incomplete");
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return g;
    }
    if (g.tex && g.version == t.version()) return g;
    if (!g.tex) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    // By default GL expects rows to start at multiples of 4 bytes. An Alpha8 texture 3 pixels wide
    // has rows of 3 bytes, which would be read skewed without this.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Coverage goes up as an alpha texture, one byte a pixel in the driver too; it samples as
    // (0, 0, 0, a), so the UI draws it with its alpha masking the vertex colour.
    const GLenum format = t.format() == TextureFormat::Alpha8 ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), t.width(), t.height(), 0, format,
                 GL_UNSIGNED_BYTE, t.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without mipmaps, GLES2 can sample a texture whose sides are not powers of two only when it
    // clamps to the edge; with repeat it would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.version = t.version();
    g.w = t.width(), g.h = t.height();
    return g;
  }

  void BindTexture(const Texture* t) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t ? TextureFor(*t).tex : whiteTex);
  }

  // Submit runs this every 60 frames, so a copy goes 301 to 360 frames after its last use. A mesh
  // or texture drawn again later is simply uploaded anew.
  void Evict() {
    // Drop GPU copies not drawn for a few seconds (sliced pieces come and go).
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (frame - it->second.lastUsed > 300) {
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(static_cast<GLsizei>(it->second.ibos.size()), it->second.ibos.data());
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();) {
      // Ordinary textures have no alive flag and age by use alone. Once a target's texture dies it
      // ages the same way. Its depth buffer is left in place, as other targets of that size may
      // share it.
      const bool keptTarget = it->second.alive && *it->second.alive;
      if (!keptTarget && frame - it->second.lastUsed > 300) {
        glDeleteTextures(1, &it->second.tex);
        if (it->second.fbo) glDeleteFramebuffers(1, &it->second.fbo);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  void DrawPass(const CameraPass& p);
  void DrawUI(const UIDrawList& ui, int w, int h);
};

// Needs a current GL context, since it creates objects at once. Shader programs are not among
// them; they wait for Use or Warm.
GlBackend::GlBackend() : impl_(std::make_unique<Impl>()) {
  Impl& g = *impl_;
  glGenTextures(1, &g.whiteTex);
  glBindTexture(GL_TEXTURE_2D, g.whiteTex);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenBuffers(1, &g.streamVbo);
  glGenBuffers(1, &g.streamIbo);
  glGenBuffers(1, &g.skyVbo);
  // One oversized triangle covers the whole clip square: its long edge runs from (3, -1) to (-1,
  // 3) and passes through the corner (1, 1). GL cuts off the rest.
  const float tri[] = {-1, -1, 3, -1, -1, 3};
  glBindBuffer(GL_ARRAY_BUFFER, g.skyVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
}

GlBackend::~GlBackend() = default;

void GlBackend::SetViewport(int x, int y, int w, int h, int dw, int dh) {
  impl_->vx = x, impl_->vy = y, impl_->vw = std::max(1, w), impl_->vh = std::max(1, h);
  impl_->dw = std::max(1, dw), impl_->dh = std::max(1, dh);
}

// Draws one camera in the order sky, opaque meshes, transparent meshes, billboards. The later ones
// blend over what is already there and test against the depth the opaque meshes wrote, so the
// order matters.
void GlBackend::Impl::DrawPass(const CameraPass& p) {
  if (p.target) {
    GpuTexture& t = TextureFor(*p.target);
    // Bound only after TextureFor, which may have created the target and left framebuffer 0 bound.
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.w, t.h);
    // A target is drawn in full; the window's scissor rectangle would otherwise cut it.
    glDisable(GL_SCISSOR_TEST);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
  }
  // glClear obeys the depth mask, and the transparent draws of an earlier pass turned it off.
  // Without this line the depth clears below would do nothing.
  glDepthMask(GL_TRUE);
  const auto clear = static_cast<int>(p.clearMode);
  // Mode 1 clears to a colour, 0 paints the sky gradient, 2 clears depth alone. Another value
  // keeps what earlier cameras drew, except that a target still gets its depth cleared.
  if (clear == 1) {
    glClearColor(p.clearColor.r, p.clearColor.g, p.clearColor.b, p.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (clear == 0) {
    // Colour needs no clear here, as the sky triangle overwrites every pixel of the viewport. With
    // the depth test off it writes no depth either, so meshes at any distance draw over it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    sky.Use();
    glUniform4f(sky.Uni("uTop"), p.skyTop.r, p.skyTop.g, p.skyTop.b, 1);
    glUniform4f(sky.Uni("uBottom"), p.skyBottom.r, p.skyBottom.g, p.skyBottom.b, 1);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisableVertexAttribArray(0);
  } else if (clear == 2 || p.target) {
    glClear(GL_DEPTH_BUFFER_BIT);  // a target's depth is shared: it never carries over
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  // The view applies first and the projection second. The billboards below reuse this matrix,
  // since their corners are already in world space.
  const Matrix4x4 vp = p.projection * p.view;
  mesh.Use();
  glUniformMatrix4fv(mesh.Uni("uViewProj"), 1, GL_FALSE, vp.m.data());
  const LightingState& l = p.lighting;
  glUniform3f(mesh.Uni("uLightDir"), l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
  glUniform3f(mesh.Uni("uLightColor"), l.lightColor.r, l.lightColor.g, l.lightColor.b);
  glUniform3f(mesh.Uni("uAmbient"), l.ambient.r, l.ambient.g, l.ambient.b);
  glUniform3f(mesh.Uni("uFogColor"), l.fogColor.r, l.fogColor.g, l.fogColor.b);
  glUniform2f(mesh.Uni("uFogRange"), l.fogStart, l.fogEnd);
  glUniform3f(mesh.Uni("uCamPos"), p.cameraPosition.x, p.cameraPosition.y, p.cameraPosition.z);
  glUniform1i(mesh.Uni("uTex"), 0);
  // Looked up once per pass, because asking the driver by name for each draw would add up over
  // hundreds of meshes.
  const GLint uModel = mesh.Uni("uModel"), uColor = mesh.Uni("uColor"), uShade = mesh.Uni("uShade"),
              uEm = mesh.Uni("uEmission"), uLit = mesh.Uni("uLit"), uToon = mesh.Uni("uToon"),
              uTh = mesh.Uni("uThreshold"), uFog = mesh.Uni("uFog");
  // Draws a list in the order given, which the renderer has already sorted. Blended draws test
  // depth without writing it, so one transparent surface does not hide another drawn after it.
  auto drawList = [&](const std::vector<MeshDraw>& list, bool blend) {
    if (blend) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    for (const MeshDraw& d : list) {
      GpuMesh& g = Upload(*d.mesh);
      // The submesh index is checked before it is used on the buffers, and an empty submesh is
      // passed over.
      if (d.submesh >= g.ibos.size() || g.counts[d.submesh] == 0) continue;
      static const Material fallback;
      const Material& m = d.material ? *d.material : fallback;
      glUniformMatrix4fv(uModel, 1, GL_FALSE, d.model.m.data());
      glUniform4f(uColor, m.color.r, m.color.g, m.color.b, m.color.a);
      // The shader uses the shade colour without the light, so the light's colour goes in here.
      // Dimming the light then darkens both sides of a toon surface.
      glUniform4f(uShade, m.shadeColor.r * l.lightColor.r, m.shadeColor.g * l.lightColor.g,
                  m.shadeColor.b * l.lightColor.b, 1);
      glUniform3f(uEm, m.emission.r, m.emission.g, m.emission.b);
      glUniform1f(uLit, m.lit ? 1.f : 0.f);
      glUniform1f(uToon, m.toon ? 1.f : 0.f);
      glUniform1f(uTh, m.toonThreshold);
      glUniform1f(uFog, l.fog && m.receiveFog ? 1.f : 0.f);
      BindTexture(m.mainTexture.get());
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      // 12 floats make a stride of 48 bytes, with position at byte 0, normal at 12, colour at 24
      // and uv at 40, in the order Upload packed them.
      const GLsizei stride = 12 * sizeof(float);
      for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
      glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
      glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(10 * sizeof(float)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibos[d.submesh]);
      glDrawElements(GL_TRIANGLES, g.counts[d.submesh], GL_UNSIGNED_SHORT, nullptr);
    }
    for (GLuint a = 0; a < 4; ++a) glDisableVertexAttribArray(a);
  };
  drawList(p.opaque, false);
  drawList(p.transparent, true);

  if (!p.billboards.empty()) {
    // Camera right and up in world space are the view matrix's first two rows; the mirror
    // on z leaves them as they are.
    const Vector3 right{p.view.at(0, 0), p.view.at(0, 1), p.view.at(0, 2)};
    const Vector3 up{p.view.at(1, 0), p.view.at(1, 1), p.view.at(1, 2)};
    std::vector<float> v;
    std::vector<uint16_t> idx;
    for (const BillboardDraw& b : p.billboards) {
      // Indices are 16 bits wide, so the batch stops at 16383 billboards, or 65532 vertices; the
      // rest of this pass's billboards are not drawn.
      if (v.size() / 9 + 4 > 65535) break;
      const auto base = static_cast<uint16_t>(v.size() / 9);
      // size is the full width of the quad, so each corner lies half of it away: a size of 2
      // reaches 1 unit to either side of the position.
      const Vector3 r = right * (b.size * 0.5f), u = up * (b.size * 0.5f);
      const Vector3 corners[4] = {b.position - r - u, b.position - r + u, b.position + r + u,
                                  b.position + r - u};
      const float uvs[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      for (int k = 0; k < 4; ++k)
        v.insert(v.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k][0], uvs[k][1], b.color.r,
                           b.color.g, b.color.b, b.color.a});
      idx.insert(idx.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2),
                             uint16_t(base + 3)});
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    flat.Use();
    glUniformMatrix4fv(flat.Uni("uMVP"), 1, GL_FALSE, vp.m.data());
    glUniform1f(flat.Uni("uMode"), 2);
    glUniform1i(flat.Uni("uTex"), 0);
    BindTexture(nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    glBufferData(GL_ARRAY_BUFFER, v.size() * sizeof(float), v.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 2, idx.data(), GL_STREAM_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_SHORT, nullptr);
    for (GLuint a = 0; a < 3; ++a) glDisableVertexAttribArray(a);
    glDepthMask(GL_TRUE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the overlays into the window's viewport, in batch order and without depth, so later
// batches cover earlier ones. w and h are the size the UI was laid out in; the projection
// stretches it to the viewport.
void GlBackend::Impl::DrawUI(const UIDrawList& ui, int w, int h) {
  if (ui.indices.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(vx, vy, vw, vh);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  const Matrix4x4 mvp = Ortho(static_cast<float>(w), static_cast<float>(h));
  // The program and blending change only between batches that need it; each program gets
  // its uniforms once per frame.
  Program* current = nullptr;
  bool flatSet = false, plainSet = false;
  int blending = -1;
  GLint uMode = -1;
  // Switches program only when it differs from the current one. Uniform values stay with their
  // program, so the matrix is set on first use alone. uMode is valid only once flat has been
  // through here.
  auto use = [&](Program& p) {
    if (current == &p) return;
    current = &p;
    p.Use();
    bool& set = &p == &flat ? flatSet : plainSet;
    if (set) return;
    set = true;
    glUniformMatrix4fv(p.Uni("uMVP"), 1, GL_FALSE, mvp.m.data());
    if (&p == &flat) {
      glUniform1i(flat.Uni("uTex"), 0);
      uMode = flat.Uni("uMode");
    }
  };
  std::vector<float> v;
  v.reserve(ui.vertices.size() * 9);
  for (const UIVertex& x : ui.vertices)
    v.insert(v.end(),
             {x.position.x, x.position.y, 0, x.uv.x, x.uv.y, x.color.r, x.color.g, x.color.b, x.color.a});
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
  glBufferData(GL_ARRAY_BUFFER, v.size() * sizeof(float), v.data(), GL_STREAM_DRAW);
  const GLsizei stride = 9 * sizeof(float);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  // Indices per batch, narrowed to 16 bits by rebasing on the batch's lowest vertex.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo);
  // Scissor boxes are in window pixels, unlike the vertices, so clip rectangles are scaled by
  // hand.
  const float sx = static_cast<float>(vw) / w, sy = static_cast<float>(vh) / h;
  for (const UIBatch& b : ui.batches) {
    if (b.indexCount == 0) continue;
    uint32_t lo = ~0u;
    // A batch with indices 70000 to 70002 becomes 0 to 2, and the attribute pointers start 70000 *
    // 36 bytes into the vertex buffer instead. This needs the batch's highest and lowest index to
    // be no more than 65535 apart.
    for (uint32_t i = 0; i < b.indexCount; ++i) lo = std::min(lo, ui.indices[b.firstIndex + i]);
    std::vector<uint16_t> idx(b.indexCount);
    for (uint32_t i = 0; i < b.indexCount; ++i)
      idx[i] = static_cast<uint16_t>(ui.indices[b.firstIndex + i] - lo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 2, idx.data(), GL_STREAM_DRAW);
    const size_t off = static_cast<size_t>(lo) * stride;
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off + 3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off + 5 * sizeof(float)));
    // Rounded outwards so that partly covered pixels stay in: at a scale of 0.5, a clip from 101
    // to 201 becomes 50 to 101. Clamping to the screen first keeps the box inside the viewport.
    const int cx0 = static_cast<int>(std::floor(std::max(0.f, b.clip.xMin) * sx)) + vx;
    const int cy0 = static_cast<int>(std::floor(std::max(0.f, b.clip.yMin) * sy)) + vy;
    const int cx1 = static_cast<int>(std::ceil(std::min(static_cast<float>(w), b.clip.xMax) * sx)) + vx;
    const int cy1 = static_cast<int>(std::ceil(std::min(static_cast<float>(h), b.clip.yMax) * sy)) + vy;
    if (cx1 <= cx0 || cy1 <= cy0) continue;
    glScissor(cx0, cy0, cx1 - cx0, cy1 - cy0);
    if (b.texture) {
      use(flat);
      // White with that alpha times the colour is the colour with its alpha masked.
      const bool masks = b.alphaTexture || b.texture->format() == TextureFormat::Alpha8;
      glUniform1f(uMode, masks ? 1.f : 0.f);
      BindTexture(b.texture);
    } else {
      use(plain);
    }
    // Opaque colour over the frame needs no blend: the same pixels, without reading back
    // what lies under them.
    bool opaque = !b.texture;
    // Stops at the first vertex with alpha below 1. Colours between vertices are interpolated, so
    // if all of them are opaque the whole batch is.
    for (uint32_t i = 0; opaque && i < b.indexCount; ++i)
      opaque = ui.vertices[ui.indices[b.firstIndex + i]].color.a >= 1.f;
    // Starting from -1 makes the first drawn batch set the state, whatever the camera passes left
    // behind.
    if (blending != (opaque ? 0 : 1)) {
      blending = opaque ? 0 : 1;
      blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_SHORT, nullptr);
  }
  for (GLuint a = 0; a < 3; ++a) glDisableVertexAttribArray(a);
  glDisable(GL_SCISSOR_TEST);
}

void GlBackend::Submit(const FrameDrawList& frame) {
  Impl& g = *impl_;
  ++g.frame;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear ignores the viewport but obeys the scissor box. With the test off, the window outside
  // the picture is cleared to black too.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, g.dw, g.dh);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  // Changed textures (glyph atlases that took new glyphs) go up before anything of this
  // frame is drawn: re-specifying a texture that queued draws still read makes the software
  // rasteriser finish them first, which held the menu's first frame for most of a second.
  for (const UIBatch& b : frame.ui.batches)
    if (b.texture && !b.texture->isRenderTarget()) g.TextureFor(*b.texture);
  for (const CameraPass& p : frame.passes)
    for (const auto* list : {&p.opaque, &p.transparent})
      for (const MeshDraw& d : *list)
        if (d.material && d.material->mainTexture && !d.material->mainTexture->isRenderTarget())
          g.TextureFor(*d.material->mainTexture);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const CameraPass& p : frame.passes) g.DrawPass(p);
  g.DrawUI(frame.ui, frame.screenWidth, frame.screenHeight);
  // Hands the frame to the rasteriser now: a swap of an offscreen surface does not, and
  // frames then piled up in one ever larger batch until something forced it out.
  glFlush();
  if (g.frame % 60 == 0) g.Evict();
  // After the first picture, one unused program a frame, so the game scene's first frame
  // finds them built.
  if (g.frame > 1)
    for (Program* p : {&g.mesh, &g.sky, &g.flat, &g.plain})
      if (!p->tried) {
        // The break limits this to one compile a frame, so the cost is spread out. A program that
        // failed counts as tried and is not attempted again.
        p->Warm();
        break;
      }
}

// Reads back the picture's part of the window, without the borders around it, and returns rows
// top-down. The result is false if GL has recorded an error, which may stem from an earlier call.
bool GlBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  Impl& g = *impl_;
  width = g.vw, height = g.vh;
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(g.vx, g.vy, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows come bottom-up: flipped in place, as a second frame-sized buffer was the
  // largest thing a screenshot added to the window's peak memory.
  const size_t row = static_cast<size_t>(width) * 4;
  // Swaps rows from both ends inwards: with 5 rows, 0 trades with 4 and 1 with 3, and the middle
  // one stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(&rgba[static_cast<size_t>(y) * row], &rgba[static_cast<size_t>(y + 1) * row],
                     &rgba[static_cast<size_t>(height - 1 - y) * row]);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine

namespace engine {

namespace {
const char* GlString(GLenum name) {
  // glGetString gives null when it fails, for instance without a current context. The empty string
  // keeps std::string and strstr from being handed null.
  const GLubyte* s = glGetString(name);
  return s ? reinterpret_cast<const char*>(s) : "";
}
}  // namespace

GraphicsFacts GlBackend::DescribeContext() {
  GraphicsFacts g;
  g.deviceName = GlString(GL_RENDERER);
  const std::string version = GlString(GL_VERSION);
  // "OpenGL ES 3.1 Mesa ..." or "4.5 (Core Profile) Mesa ...".
  const bool es = version.rfind("OpenGL ES", 0) == 0;
  int major = 0, minor = 0;
  // The 10 skips the prefix "OpenGL ES " with its trailing space. If no number follows, both parts
  // stay 0 and the lowest shader level is chosen.
  std::sscanf(version.c_str() + (es ? 10 : 0), "%d.%d", &major, &minor);
  // Folds the version into one number to compare: ES 3.1 becomes 31 and gets level 45, desktop 4.5
  // becomes 45 and gets level 50.
  const int v = major * 10 + minor;
  if (es)
    g.shaderLevel = v >= 32 ? 50 : v >= 31 ? 45 : v >= 30 ? 35 : 30;
  else
    g.shaderLevel = v >= 43 ? 50 : v >= 40 ? 46 : v >= 33 ? 40 : v >= 30 ? 35 : 30;
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  g.maxTextureSize = size;
  // NVX_gpu_memory_info: dedicated video memory in kB.
  if (std::strstr(GlString(GL_EXTENSIONS), "GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(0x9047, &kb);
    // The value is taken only if the query raised no error, and converted from kB: 8388608 becomes
    // 8192 MB.
    if (glGetError() == GL_NO_ERROR) g.memoryMB = kb / 1024;
  }
  // Draw calls go out on the thread that owns the context.
  g.multiThreaded = false;
  return g;
}

}  // namespace engine
