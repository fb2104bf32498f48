/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * conversions all rest on the view and projection matrices, each cached under the inputs it was
 * built from and rebuilt on request when those change. Going to the screen applies both matrices;
 * coming back builds a ray from the view's extents and the inverse view matrix.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

// The shared list holds plain pointers, so a camera must be disabled before it is destroyed.
void Camera::OnEnable() { cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(cameras_, this); }

Camera* Camera::main() {
  for (Camera* c : cameras_)
    if (c->CompareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  const uint64_t stamp = transform().ChainStamp();
  if (stamp == viewStamp_) return view_;
  // Unit scale keeps a scaled parent from stretching the view.
  const Matrix4x4 pose = Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
  Matrix4x4 mirror;
  mirror.at(2, 2) = -1;
  view_ = mirror * pose.inverse();
  viewStamp_ = stamp;
  return view_;
}

Matrix4x4 Camera::projectionMatrix() const {
  // The final true marks the key as set; the default key has false there, so the first call never
  // matches it.
  const ProjectionKey key{fieldOfView, nearClipPlane, farClipPlane, orthographicSize,
                          aspect(),    orthographic,  true};
  if (key == projectionKey_) return projection_;
  if (orthographic) {
    const float h = orthographicSize, w = h * key.aspect;
    projection_ = Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  } else {
    projection_ = Matrix4x4::Perspective(fieldOfView, key.aspect, nearClipPlane, farClipPlane);
  }
  projectionKey_ = key;
  return projection_;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
  const Matrix4x4 p = projectionMatrix();
  // Full homogeneous product: MultiplyPoint may not divide by w.
  float clip[4];
  for (int r = 0; r < 4; ++r)
    clip[r] = p.at(r, 0) * view.x + p.at(r, 1) * view.y + p.at(r, 2) * view.z + p.at(r, 3);
  // Avoids dividing by zero in the camera's plane. Points behind a perspective camera still give
  // coordinates, so callers need z to tell them apart.
  const float w = std::fabs(clip[3]) > 1e-6f ? clip[3] : 1e-6f;
  return {clip[0] / w * 0.5f + 0.5f, clip[1] / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

CameraRay Camera::ScreenPointToRay(Vector2 screen) const {
  // Maps pixels to -1..1: x 240 of 960 gives -0.5.
  const float nx = screen.x / pixelWidth() * 2 - 1, ny = screen.y / pixelHeight() * 2 - 1;
  const Matrix4x4 camToWorld = worldToCameraMatrix().inverse();
  Vector3 viewDir, viewOrigin;
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    viewOrigin = {nx * w, ny * h, 0};
    viewDir = {0, 0, -1};
  } else {
    // fieldOfView is the full vertical angle in degrees; 60 gives tan 30, about 0.577, and aspect
    // widens x.
    const float t = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.f);
    viewDir = Vector3{nx * t * aspect(), ny * t, -1}.normalized();
  }
  const Vector3 origin = camToWorld.MultiplyPoint(viewOrigin);
  return {origin, camToWorld.MultiplyVector(viewDir).normalized()};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const CameraRay r = ScreenPointToRay({screen.x, screen.y});
  // z is distance along the view axis, not along the ray.
  const float along = Vector3::Dot(r.direction, transform().forward());
  // A ray 60 degrees off the axis has along 0.5, so a depth of 10 needs 20 units along it.
  return r.GetPoint(along > 1e-5f ? screen.z / along : screen.z);
}

}  // namespace engine
