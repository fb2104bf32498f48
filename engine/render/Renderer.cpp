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

// Sphere against the view frustum, in view space (looking down -z).
bool SphereVisible(const Camera& cam, Vector3 c, float r) {
  const float dist = -c.z;
  if (dist + r < cam.nearClipPlane || dist - r > cam.farClipPlane) return false;
  if (cam.orthographic) {
    const float h = cam.orthographicSize, w = h * cam.aspect();
    return std::fabs(c.x) - r <= w && std::fabs(c.y) - r <= h;
  }
  const float halfY = cam.fieldOfView * 0.5f * Mathf::Deg2Rad;
  const float halfX = std::atan(std::tan(halfY) * cam.aspect());
  if (std::fabs(c.x) * std::cos(halfX) - dist * std::sin(halfX) > r) return false;
  if (std::fabs(c.y) * std::cos(halfY) - dist * std::sin(halfY) > r) return false;
  return true;
}

}  // namespace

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

  for (MeshRenderer* r : MeshRenderer::all()) {
    const int layer = r->gameObject().layer();
    if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
    const MeshFilter* f = r->GetComponent<MeshFilter>();
    if (!f || !f->mesh() || f->mesh()->vertices.empty()) continue;
    const Bounds b = r->bounds();
    const Vector3 vc = pass.view.MultiplyPoint(b.center);
    if (!SphereVisible(cam, vc, b.extents.magnitude())) {
      ++culled_;
      continue;
    }
    r->SetVisibleForFrame(true);
    const Matrix4x4 model = r->transform().localToWorldMatrix();
    const Mesh* mesh = f->mesh();
    for (uint32_t s = 0; s < mesh->submeshes.size(); ++s) {
      if (mesh->submeshes[s].empty()) continue;
      const Material* m = r->MaterialFor(s);
      MeshDraw d{mesh, m, s, model, -vc.z};
      (m && m->transparent ? pass.transparent : pass.opaque).push_back(d);
    }
  }
  std::sort(pass.opaque.begin(), pass.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
    const int qa = a.material ? a.material->renderQueue : 2000,
              qb = b.material ? b.material->renderQueue : 2000;
    return qa != qb ? qa < qb : a.viewDepth < b.viewDepth;
  });
  std::sort(pass.transparent.begin(), pass.transparent.end(),
            [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth > b.viewDepth; });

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
  out.Clear();
  out.screenWidth = Screen::width();
  out.screenHeight = Screen::height();
  BuildPasses(out);

  std::vector<OverlaySource*> overlays = OverlaySource::registered();
  std::stable_sort(overlays.begin(), overlays.end(), [](const OverlaySource* a, const OverlaySource* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  for (OverlaySource* o : overlays) o->BuildOverlay(out.ui, out.screenWidth, out.screenHeight);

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
    out.passes.emplace_back();
    BuildPass(*c, out.passes.back());
  }
}

}  // namespace engine
