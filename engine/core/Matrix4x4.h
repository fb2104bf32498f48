/*
 * Holds a transform that acts on column vectors, so in a * b the right-hand matrix applies first.
 */
#pragma once
// Column-major 4x4 matrix (m[col * 4 + row]), as GL expects.
#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

struct Matrix4x4 {
  // Starts as identity, which identity() and the singular case of inverse() rely on.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Translation sits in column 3: at(0, 3) is m[12].
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 inverse() const;
};

}  // namespace engine
