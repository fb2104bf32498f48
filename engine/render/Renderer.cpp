#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_unique<NullBackend>();
  Runtime::Current().AddSystem(this);
  current_ = this;
}

Renderer::~Renderer() {
  if (Runtime::HasCurrent()) Runtime::Current().RemoveSystem(this);
  if (current_ == this) current_ = nullptr;
}

void Renderer::OnRender() {
  Build(frame_);
  backend_->Submit(frame_);
}

namespace {

// Sphere against the view frustum, in view space (looking down -z). The camera's angles
// are worked out once a pass, not once a mesh.
struct Frustum {
  explicit Frustum(const Camera& cam)
      : nearClip(cam.nearClipPlane), farClip(cam.farClipPlane), orthographic(cam.orthographic) {
    if (orthographic) {
      halfH = cam.orthographicSize;
      halfW = halfH * cam.aspect();
      return;
    }
    const float halfY = cam.fieldOfView * 0.5f * Mathf::Deg2Rad;
    const float halfX = std::atan(std::tan(halfY) * cam.aspect());
    cosX = std::cos(halfX);
    sinX = std::sin(halfX);
    cosY = std::cos(halfY);
    sinY = std::sin(halfY);
  }
  bool SphereVisible(Vector3 c, float r) const {
    const float dist = -c.z;
    if (dist + r < nearClip || dist - r > farClip) return false;
    if (orthographic) return std::fabs(c.x) - r <= halfW && std::fabs(c.y) - r <= halfH;
    if (std::fabs(c.x) * cosX - dist * sinX > r) return false;
    if (std::fabs(c.y) * cosY - dist * sinY > r) return false;
    return true;
  }
  float nearClip, farClip;
  bool orthographic;
  float halfW = 0, halfH = 0;
  float cosX = 0, sinX = 0, cosY = 0, sinY = 0;
};

}  // namespace

// Sorts small keys and then moves the draws into their order: the same comparisons in the
// same sort give the same order as sorting the draws themselves, at a fraction of the moves.
template <class Less>
void Renderer::SortDraws(std::vector<MeshDraw>& draws, Less less) const {
  sortKeys_.clear();
  for (uint32_t i = 0; i < draws.size(); ++i) {
    const MeshDraw& d = draws[i];
    sortKeys_.push_back({d.material ? d.material->renderQueue : 2000, d.viewDepth, i});
  }
  std::sort(sortKeys_.begin(), sortKeys_.end(), less);
  sortScratch_.clear();
  for (const SortKey& k : sortKeys_) sortScratch_.push_back(draws[k.index]);
  draws.swap(sortScratch_);
}

void Renderer::BuildPass(const Camera& cam, CameraPass& pass) const {
  pass.view = cam.worldToCameraMatrix();
  pass.projection = cam.projectionMatrix();
  pass.cameraPosition = cam.transform().position();
  pass.target = cam.targetTexture.get();
  pass.width = cam.pixelWidth();
  pass.height = cam.pixelHeight();
  pass.clearMode = static_cast<int>(cam.clearFlags);
  pass.clearColor = cam.backgroundColor;
  pass.skyTop = RenderSettings::skyTop;
  pass.skyBottom = RenderSettings::skyBottom;
  LightingState& l = pass.lighting;
  if (const Light* light = Light::main()) {
    l.lightDirection = light->transform().forward();
    l.lightColor = Color(light->color.r * light->intensity, light->color.g * light->intensity,
                         light->color.b * light->intensity, 1);
  }
  l.ambient = RenderSettings::ambient;
  l.fog = RenderSettings::fog;
  l.fogColor = RenderSettings::fogColor;
  l.fogStart = RenderSettings::fogStart;
  l.fogEnd = RenderSettings::fogEnd;

  const Frustum frustum(cam);
  // Hundreds of renderers, each with its object, transform and mesh elsewhere in memory:
  // the loop asks for the next ones' while it works on this one.
  const std::vector<MeshRenderer*>& renderers = MeshRenderer::all();
  constexpr size_t kAhead = 8, kNear = 4;
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (i + kAhead < renderers.size()) __builtin_prefetch(renderers[i + kAhead]);
    if (i + kNear < renderers.size()) renderers[i + kNear]->PrefetchForDraw();
    MeshRenderer* r = renderers[i];
    const int layer = r->layer();
    if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
    const MeshFilter* f = r->filter();
    if (!f || !f->mesh() || f->mesh()->vertices.empty()) continue;
    const Mesh* mesh = f->mesh();
    r->NoteDrawn(f, mesh);
    const Matrix4x4 model = r->transform().localToWorldMatrix();
    const MeshRenderer::Sphere sphere = r->WorldSphere(f->sharedMesh(), model);
    const Vector3 vc = pass.view.MultiplyPoint(sphere.center);
    if (!frustum.SphereVisible(vc, sphere.radius)) {
      ++culled_;
      continue;
    }
    r->SetVisibleForFrame(true);
    for (uint32_t s = 0; s < mesh->submeshes.size(); ++s) {
      if (mesh->submeshes[s].empty()) continue;
      const Material* m = r->MaterialFor(s);
      MeshDraw d{mesh, m, s, model, -vc.z};
      (m && m->transparent ? pass.transparent : pass.opaque).push_back(d);
    }
  }
  SortDraws(pass.opaque, [](const SortKey& a, const SortKey& b) {
    return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth;
  });
  SortDraws(pass.transparent, [](const SortKey& a, const SortKey& b) { return a.depth > b.depth; });

  for (ParticleSystem* ps : ParticleSystem::all()) {
    const int layer = ps->gameObject().layer();
    if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
    for (const Particle& p : ps->particles())
      pass.billboards.push_back({p.position, ps->SizeOf(p), ps->ColorOf(p)});
  }
}

namespace {
bool RunFirstDraw(const Texture* t) {
  return t && t->isRenderTarget() && static_cast<const RenderTexture*>(t)->RunFirstDraw();
}
}  // namespace

void Renderer::Build(FrameDrawList& out) const {
  // The last frame's draw lists lend their storage to this one: hundreds of draws a frame
  // would otherwise grow them again from nothing.
  spare_ = std::move(out.passes);
  out.Clear();
  out.screenWidth = Screen::width();
  out.screenHeight = Screen::height();
  BuildPasses(out);

  // Each source's order is asked once (a canvas walks its parents for it), not at every
  // comparison; the stable sort on the same keys gives the same order.
  overlays_.clear();
  for (OverlaySource* o : OverlaySource::registered()) overlays_.push_back({o->overlayOrder(), o});
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const OrderedOverlay& a, const OrderedOverlay& b) { return a.order < b.order; });
  for (const OrderedOverlay& o : overlays_) o.source->BuildOverlay(out.ui, out.screenWidth, out.screenHeight);

  // Targets drawn for the first time get their picture now; their cameras join this frame.
  bool woken = false;
  for (const UIBatch& b : out.ui.batches) woken = RunFirstDraw(b.texture) || woken;
  for (const CameraPass& p : out.passes)
    for (const auto* list : {&p.opaque, &p.transparent})
      for (const MeshDraw& d : *list)
        woken = (d.material && RunFirstDraw(d.material->mainTexture.get())) || woken;
  if (woken) {
    out.passes.clear();
    BuildPasses(out);
  }
}

void Renderer::BuildPasses(FrameDrawList& out) const {
  culled_ = 0;
  for (MeshRenderer* r : MeshRenderer::all()) r->SetVisibleForFrame(false);

  std::vector<const Camera*> cams(Camera::allCameras().begin(), Camera::allCameras().end());
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    return ta != tb ? ta : a->depth < b->depth;
  });
  for (const Camera* c : cams) {
    if (!c->isActiveAndEnabled()) continue;
    CameraPass& pass = out.passes.emplace_back();
    if (out.passes.size() <= spare_.size()) {
      CameraPass& old = spare_[out.passes.size() - 1];
      pass.opaque = std::move(old.opaque);
      pass.transparent = std::move(old.transparent);
      pass.billboards = std::move(old.billboards);
      pass.opaque.clear();
      pass.transparent.clear();
      pass.billboards.clear();
    }
    BuildPass(*c, pass);
  }
}

}  // namespace engine
