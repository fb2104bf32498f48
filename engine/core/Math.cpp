/*
 * Computes vector, quaternion, matrix, colour and noise results without keeping state between
 * calls. Rotations centre on quaternions: AngleAxis builds them, Euler multiplies three of them,
 * and TRS uses one to turn a matrix's axes. Interpolation is layered: RotateTowards measures with
 * Angle and steps with Slerp, which hands nearly equal inputs to Lerp. Several functions test for
 * degenerate input first and return a fixed answer, such as identity or a zero vector, before a
 * division could go wrong.
 */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  const Vector3 d = target - current;
  const float len = d.magnitude();
  // Returning the target itself avoids overshoot and lets repeated calls arrive exactly. The zero
  // test also guards the division below when maxDelta is negative.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 n) {
  const float sq = Dot(n, n);
  if (sq < Mathf::Epsilon) return zero();
  // Dividing by the squared length means n need not be a unit vector: v = (3, 4, 0) on n = (2, 0,
  // 0) gives 6 / 4 * n = (3, 0, 0).
  return n * (Dot(v, n) / sq);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  // Comparing squares leaves the square root to vectors that really need shortening.
  if (sq > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN,
  // hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

// ---- Quaternion ----

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  // A quaternion stores half the angle: 90 degrees about y becomes about (0, 0.707, 0, 0.707).
  const float h = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float pitchX, float yawY, float rollZ) {
  // World axes, z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(yawY, Vector3::up()) * AngleAxis(pitchX, Vector3::right()) *
         AngleAxis(rollZ, Vector3::forward());
}

// Rotates v without building a matrix, by expanding q * v * conjugate(q). This holds only for a
// unit quaternion; another length distorts the result. With 90 degrees about y, (0, 0, 1) becomes
// (1, 0, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -90 arrives here as -90 and leaves as 270.
  if (r < 0) r += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to keep the range
  // half-open.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

// Takes apart the same y, x, z product that Euler builds, so the two must keep the same order. In
// that product m12 is -sin(x), while m02 with m22 and m10 with m11 hold the sine and cosine of y
// and z, both scaled by cos(x).
Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  // Rotation matrix entries needed for R = Ry * Rx * Rz.
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
  const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near a pitch of 90 degrees either way cos(x) vanishes, and yaw and roll turn about the same
  // axis. Only their combination can be recovered, so roll is set to 0 and yaw takes it all:
  // Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sx) > 0.999999f) {
    ex = std::asin(sx);
    ez = 0.0f;
    ey = std::atan2(-m20, m00);
  } else {
    ex = std::asin(sx);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  Quaternion q = normalized();
  // q and -q are the same rotation; choosing w >= 0 keeps the angle within 180 degrees. A turn of
  // 270 about y is reported as 90 about -y.
  if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
  degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
  // With almost no rotation the axis is undefined and s is too small to divide by, so a fixed unit
  // axis is returned.
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // Also reached when up is zero. The substitute axis depends on f.y so that it is never nearly
  // parallel to f, which would make this cross product vanish too.
  if (r.sqrMagnitude() == 0.0f) {
    // forward parallel to up: pick any perpendicular right.
    r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f).normalized();
  }
  // f and r are perpendicular unit vectors, so u needs no normalising.
  const Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch derives one component from a square root and the others by dividing by s, which is
  // four times that component. Choosing a branch by trace and largest diagonal entry keeps s well
  // away from zero. Facing (0, 0, -1) with y up gives a diagonal of -1, 1, -1, so the m11 branch
  // runs with s = 4 and yields (0, 1, 0, 0).
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized(), b = to.normalized();
  const float d = Vector3::Dot(a, b);
  if (d > 0.999999f) return identity();
  // For opposite vectors the general formula below shrinks to a zero quaternion. Any axis
  // perpendicular to a serves for the half turn; the second cross product covers a lying along x.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle), and together with 1 + cos(angle) it is proportional
  // to the half-angle sine and cosine, so normalising finishes the job without trigonometry. At 90
  // degrees, lengths 1 and 1 become 0.707 and 0.707.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // Negating b leaves its rotation unchanged but makes the blend take the shorter way round.
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal inputs sin(theta) approaches zero and the weights below would lose precision.
  // b is already flipped here, so Lerp keeps the same path.
  if (d > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
  const float s = std::sin(theta);
  // The weights give constant turning speed: with theta at 60 degrees and t = 0.5, both are 0.5 /
  // 0.866, about 0.577.
  const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = std::fmin(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // The absolute dot product treats q and -q as equal, and doubling undoes the stored half angle.
  // Differences below about 0.16 degrees read as exactly 0, which RotateTowards relies on.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Snaps to the target and keeps the division below away from zero.
  if (angle == 0.0f) return to;
  // The step becomes a fraction of the whole turn: 30 degrees out of 90 gives t = 1/3. The cap at
  // 1 prevents overshoot.
  return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

// ---- Matrix4x4 ----

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 out;
  // The columns are the scaled axes after rotation, so a point is scaled first, then rotated, then
  // moved by t.
  const Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
  out.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
  return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
  Matrix4x4 o;
  const float c = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
  // The -1 copies -z into w, which MultiplyPoint then divides by. The view looks along -z: z = -n
  // lands on -1 and z = -f on 1. n and f must differ and aspect must not be zero.
  o.m = {c / aspect, 0, 0, 0, 0, c, 0, 0, 0, 0, -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0};
  return o;
}

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 o;
  // Maps the box linearly onto -1..1 on each axis, with z = -n going to -1; w stays 1, so no
  // perspective divide takes place. Opposite sides must differ.
  o.m = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -2 / (f - n), 0,
         -(r + l) / (r - l), -(t + b) / (t - b), -(f + n) / (f - n), 1};
  return o;
}

// The product applies o first and this matrix second. The result is built in a separate matrix
// because each entry needs a full row and column of the operands.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // Affine matrices leave w at 1 and skip the divide. A w of 0 has no finite point, so the
  // undivided values are returned.
  return w != 0.0f && w != 1.0f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// Leaves out the translation column and the divide, as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion; fine for the few inversions a frame needs.
  const auto& a = m;
  // Collects the signed cofactors already transposed, so dividing by the determinant is all that
  // remains. For a scale of 2 on x, y and z, inv[0] is 4 and the determinant 8, giving 0.5.
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A matrix with determinant exactly 0 has no inverse; the caller gets identity, with no other
  // sign of failure.
  if (det == 0.0f) return r;
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

// ---- Color ----

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Accepts '#' followed by six or eight hex digits in either case. On failure it returns false and
// leaves out untouched, so a caller can preset a default.
bool Color::TryParseHtml(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  const size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts opaque and is overwritten only by the eight-digit form.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      const char c = text[1 + i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return false;
      // The first digit is the high one: "1F" gives 1 * 16 + 15 = 31.
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  out = FromRGB8(v[0], v[1], v[2], v[3]);
  return true;
}

// ---- Perlin noise ----

namespace {
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
// The mask keeps the index within the table for negative input as well (-1 becomes 255), so the
// noise repeats every 256 units along each axis.
int P(int i) { return kPerm[i & 255]; }
// An S-curve whose slope is zero at 0 and 1, so neighbouring cells join without visible creases;
// 0.5 maps to 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Grad(int h, float x, float y) {
  // The low three bits pick one of eight directions, and the result is its dot product with the
  // offset (x, y).
  switch (h & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}
}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  // floor rather than a plain cast, so negative coordinates work: -0.25 falls in cell -1 at offset
  // 0.75.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const float xf = x - std::floor(x), yf = y - std::floor(y);
  const float u = Fade(xf), v = Fade(yf);
  // Hashes the cell's four corners, the first letter standing for x and the second for y.
  // Adjoining cells hash a shared corner alike, which keeps the noise continuous.
  const int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1), ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
  // Each corner's gradient is taken with the offset from that corner, hence xf - 1 on the
  // right-hand side. At a lattice point the offsets and weights are 0, so the final result is 0.5.
  const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
  const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
  // Gradient noise lies in about [-1, 1]; map to [0, 1].
  return Clamp01((LerpUnclamped(x1, x2, v) + 1.0f) * 0.5f);
}

}  // namespace engine
