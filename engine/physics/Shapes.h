#pragma once
// The concrete collider shapes. Sizes are in the object's local units; the world scale of
// the object multiplies them (a sphere takes the largest axis, a capsule's radius the
// largest of the two axes across it).
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 size, Vector3 center = {}) : size_(size), center_(center) {}
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s) {
    size_ = s;
    ShapeChanged();
  }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
  }

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
  Vector3 LocalCenter() const override { return center_; }
  float ShapeVolume(Vector3 scale, Vector3& centroid) const override;

 private:
  Vector3 size_{1, 1, 1};
  Vector3 center_{};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, Vector3 center = {}) : radius_(radius), center_(center) {}
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
  }

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
  Vector3 LocalCenter() const override { return center_; }
  float ShapeVolume(Vector3 scale, Vector3& centroid) const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{};
};

class CapsuleCollider : public Collider {
 public:
  // Axis: 0 x, 1 y, 2 z.
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, int direction = 1, Vector3 center = {})
      : radius_(radius), height_(height), direction_(direction), center_(center) {}
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }
  // Total length, caps included.
  float height() const { return height_; }
  void SetHeight(float h) {
    height_ = h;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void SetDirection(int d) {
    direction_ = d;
    ShapeChanged();
  }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
  }

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
  Vector3 LocalCenter() const override { return center_; }
  float ShapeVolume(Vector3 scale, Vector3& centroid) const override;

 private:
  void Dimensions(Vector3 scale, float& radius, float& half) const;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
  Vector3 center_{};
};

// Always convex: the hull of the mesh's vertices. Without a mesh of its own it takes the
// object's MeshFilter mesh when its shape is built.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> m) {
    mesh_ = std::move(m);
    ShapeChanged();
  }
  bool convex() const { return true; }

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
  float ShapeVolume(Vector3 scale, Vector3& centroid) const override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
