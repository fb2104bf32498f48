#pragma once
// A perspective (or orthographic) camera at its transform, looking along its forward.
// The world is y up, z forward, x right; on screen +x shows to the right when looking
// along +z, so the view matrix mirrors z into GL's right-handed view space.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct CameraRay {
  Vector3 origin, direction;
  Vector3 GetPoint(float d) const { return origin + direction * d; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60;
  float nearClipPlane = 0.3f, farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;
  // Cameras draw in increasing depth; render-texture cameras draw before screen ones.
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  // Bit per layer; a renderer on layer L is drawn when bit L is set.
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Draws into this texture instead of the screen when set.
  std::shared_ptr<RenderTexture> targetTexture;

  void OnEnable() override;
  void OnDisable() override;

  // The camera tagged "MainCamera" if one is enabled, else the first enabled; may be null.
  static Camera* main();
  static const std::vector<Camera*>& allCameras() { return cameras_; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  // Pixels from the bottom left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // 0..1 across the view; z as above.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  CameraRay ScreenPointToRay(Vector2 screen) const;

 private:
  // The view matrix under the transform's chain stamp it was worked out at: screen labels
  // ask for it once per label per frame.
  mutable uint64_t viewStamp_ = 0;
  mutable Matrix4x4 view_;
  // The projection under the settings it was worked out from (a tangent each time).
  struct ProjectionKey {
    float fieldOfView = 0, nearClip = 0, farClip = 0, orthographicSize = 0, aspect = 0;
    bool orthographic = false, set = false;
    bool operator==(const ProjectionKey&) const = default;
  };
  mutable ProjectionKey projectionKey_;
  mutable Matrix4x4 projection_;
  static inline std::vector<Camera*> cameras_;
};

}  // namespace engine
