/*
 * Splits a mesh by each vertex's signed distance to a plane. SliceMesh rejects planes that miss,
 * then runs a Cutter whose steps must come in order. CutTriangles sends whole triangles to their
 * side, splits straddling ones and records a segment for each split; Cap chains the segments into
 * loops, triangulates them and appends the face to both pieces; Take moves the meshes out, leaving
 * the Cutter spent. The pieces only grow meanwhile, so vertex indices handed out earlier stay
 * valid.
 */
#include "engine/slice/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

struct Piece {
  Mesh mesh;
  std::vector<int32_t> remap;  // original vertex -> index here, -1 when not yet copied
};

// Indices of one cut point in the two pieces; they differ because the pieces fill independently.
struct CutVertex {
  uint32_t upper, lower;
};

class Cutter {
 public:
  Cutter(const Mesh& src, Vector3 point, Vector3 normal) : src_(src), n_(normal), p_(point) {
    const size_t nv = src.vertices.size();
    dist_.resize(nv);
    // Signed distance in mesh units, given a unit normal: height 3 against an upward plane at
    // height 1 gives 2.
    for (size_t i = 0; i < nv; ++i) dist_[i] = Vector3::Dot(src.vertices[i] - point, normal);
    for (Piece* pc : {&up_, &lo_}) {
      pc->remap.assign(nv, -1);
      // The extra slot is the cap's, so it exists even when Cap adds nothing.
      pc->mesh.submeshes.assign(src.submeshes.size() + 1, {});
      pc->mesh.vertices.reserve(nv);
    }
    // An attribute counts as present only with one entry per vertex; otherwise both pieces go
    // without it, which keeps written arrays as long as vertices.
    hasNormals_ = src.normals.size() == nv;
    hasUvs_ = src.uvs.size() == nv;
    hasColors_ = src.colors.size() == nv;
  }

  // A cut needs vertices beyond eps on both sides. Distances from -0.5 to 0 count as a miss, so a
  // plane lying on an outer face yields no empty piece.
  bool Misses(float eps) const {
    if (dist_.empty()) return true;
    const auto [mn, mx] = std::minmax_element(dist_.begin(), dist_.end());
    return *mx <= eps || *mn >= -eps;
  }

  void CutTriangles() {
    for (size_t s = 0; s < src_.submeshes.size(); ++s) {
      const auto& tris = src_.submeshes[s];
      for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        uint32_t v[3] = {tris[t], tris[t + 1], tris[t + 2]};
        // A vertex exactly on the plane counts as upper, so no triangle falls between the two
        // cases.
        const bool pos[3] = {dist_[v[0]] >= 0, dist_[v[1]] >= 0, dist_[v[2]] >= 0};
        if (pos[0] == pos[1] && pos[1] == pos[2]) {
          Piece& pc = pos[0] ? up_ : lo_;
          for (uint32_t i : v) pc.mesh.submeshes[s].push_back(Copy(pc, i));
          continue;
        }
        // Rotate (keeping the winding) so the vertex alone on its side comes first.
        int lone = pos[0] == pos[1] ? 2 : (pos[0] == pos[2] ? 1 : 0);
        // With pos = {true, false, true}, vertex 1 is alone and a, b, c become v[1], v[2], v[0].
        const uint32_t a = v[lone], b = v[(lone + 1) % 3], c = v[(lone + 2) % 3];
        const CutVertex ab = Cut(a, b), ac = Cut(a, c);
        const bool aUp = pos[lone];
        Piece& alone = aUp ? up_ : lo_;
        Piece& pair = aUp ? lo_ : up_;
        auto& at = alone.mesh.submeshes[s];
        at.insert(at.end(), {Copy(alone, a), aUp ? ab.upper : ab.lower, aUp ? ac.upper : ac.lower});
        const uint32_t pab = aUp ? ab.lower : ab.upper, pac = aUp ? ac.lower : ac.upper;
        const uint32_t pb = Copy(pair, b), pc = Copy(pair, c);
        auto& ot = pair.mesh.submeshes[s];
        // The remaining quad b, c, ac, ab is split along b-ac, both halves in the source winding.
        ot.insert(ot.end(), {pb, pc, pac, pb, pac, pab});
        // Either piece would serve here, since Cut writes the same position and colour to both.
        segments_.push_back({up_.mesh.vertices[ab.upper], up_.mesh.vertices[ac.upper]});
        segColors_.push_back(hasColors_ ? up_.mesh.colors[ab.upper] : Color::white());
      }
    }
  }

  // Adds its own vertices instead of reusing the side ones, because the cap needs a flat normal
  // and projected UVs along the same rim.
  void Cap(float weld) {
    std::vector<std::vector<uint32_t>> loops;
    std::vector<Vector3> points;
    std::vector<Color> colors;
    BuildLoops(weld, loops, points, colors);
    if (loops.empty()) return;
    // Plane basis with u x w = n, so counter-clockwise in (u, w) faces along +n.
    const Vector3 helper = std::fabs(n_.x) < 0.9f ? Vector3::right() : Vector3::up();
    // The helper axis is chosen well away from n; a nearly parallel one would give a cross product
    // too short to normalise well.
    const Vector3 u = Vector3::Cross(helper, n_).normalized();
    const Vector3 w = Vector3::Cross(n_, u);
    std::vector<Vector2> flat(points.size());
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (size_t i = 0; i < points.size(); ++i) {
      flat[i] = {Vector3::Dot(points[i] - p_, u), Vector3::Dot(points[i] - p_, w)};
      mn = {std::min(mn.x, flat[i].x), std::min(mn.y, flat[i].y)};
      mx = {std::max(mx.x, flat[i].x), std::max(mx.y, flat[i].y)};
    }
    // The floor keeps the UV division finite when the outline has no extent in one direction.
    const Vector2 range{std::max(mx.x - mn.x, 1e-6f), std::max(mx.y - mn.y, 1e-6f)};
    std::vector<uint32_t> tris;
    for (auto& loop : loops) Triangulate(loop, flat, tris);
    for (Piece* pc : {&up_, &lo_}) {
      Mesh& m = pc->mesh;
      // Read before the pushes below: with 40 vertices present, cap point 3 becomes index 43.
      const uint32_t base = static_cast<uint32_t>(m.vertices.size());
      const Vector3 out = pc == &up_ ? -n_ : n_;
      for (size_t i = 0; i < points.size(); ++i) {
        m.vertices.push_back(points[i]);
        if (hasNormals_) m.normals.push_back(out);
        if (hasUvs_) m.uvs.push_back({(flat[i].x - mn.x) / range.x, (flat[i].y - mn.y) / range.y});
        if (hasColors_) m.colors.push_back(colors[i]);
      }
      auto& cap = m.submeshes.back();
      for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        // Triangles face +n; the upper piece's cap must face -n.
        if (pc == &up_) cap.insert(cap.end(), {base + tris[t], base + tris[t + 2], base + tris[t + 1]});
        else cap.insert(cap.end(), {base + tris[t], base + tris[t + 1], base + tris[t + 2]});
      }
    }
  }

  SlicedMesh Take() {
    up_.mesh.Touch();
    lo_.mesh.Touch();
    return {std::move(up_.mesh), std::move(lo_.mesh)};
  }

 private:
  // Returns the piece's index for source vertex i, copying it on first request so that triangles
  // sharing a vertex still share it.
  uint32_t Copy(Piece& pc, uint32_t i) {
    if (pc.remap[i] >= 0) return static_cast<uint32_t>(pc.remap[i]);
    Mesh& m = pc.mesh;
    // The size before the push is the index the new vertex will get.
    pc.remap[i] = static_cast<int32_t>(m.vertices.size());
    m.vertices.push_back(src_.vertices[i]);
    if (hasNormals_) m.normals.push_back(src_.normals[i]);
    if (hasUvs_) m.uvs.push_back(src_.uvs[i]);
    if (hasColors_) m.colors.push_back(src_.colors[i]);
    return static_cast<uint32_t>(pc.remap[i]);
  }

  // The point where edge (a, b) meets the plane, once per edge, in both pieces.
  CutVertex Cut(uint32_t a, uint32_t b) {
    // The smaller index goes in the high half, so (7, 3) and (3, 7) give one key and neighbouring
    // triangles share the cut point.
    const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    if (auto it = cuts_.find(key); it != cuts_.end()) return it->second;
    const float da = dist_[a], db = dist_[b];
    // Fraction of the way from a to b: da = 3 and db = -1 give 0.75.
    const float t = da == db ? 0.5f : std::clamp(da / (da - db), 0.0f, 1.0f);
    const Vector3 pos = Vector3::LerpUnclamped(src_.vertices[a], src_.vertices[b], t);
    CutVertex cv{};
    for (Piece* pc : {&up_, &lo_}) {
      Mesh& m = pc->mesh;
      const uint32_t idx = static_cast<uint32_t>(m.vertices.size());
      m.vertices.push_back(pos);
      // Blending two unit normals shortens the result, hence the renormalising.
      if (hasNormals_) m.normals.push_back(Vector3::LerpUnclamped(src_.normals[a], src_.normals[b], t).normalized());
      if (hasUvs_) m.uvs.push_back(src_.uvs[a] + (src_.uvs[b] - src_.uvs[a]) * t);
      if (hasColors_) {
        const Color ca = src_.colors[a], cb = src_.colors[b];
        m.colors.push_back(Color{ca.r + (cb.r - ca.r) * t, ca.g + (cb.g - ca.g) * t, ca.b + (cb.b - ca.b) * t,
                                 ca.a + (cb.a - ca.a) * t});
      }
      (pc == &up_ ? cv.upper : cv.lower) = idx;
    }
    cuts_.emplace(key, cv);
    return cv;
  }

  // Chains the cut segments into closed outlines. Seams repeat vertices, so the ends are
  // matched by position.
  void BuildLoops(float weld, std::vector<std::vector<uint32_t>>& loops, std::vector<Vector3>& points,
                  std::vector<Color>& colors) {
    std::unordered_map<uint64_t, uint32_t> ids;
    const float inv = 1.0f / weld;
    auto idOf = [&](Vector3 v, Color c) {
      // Each coordinate becomes a 21-bit count of weld steps, and three fit in 63 bits. The mask
      // wraps large values, but the weld SliceMesh passes makes the mesh diagonal about 100,000
      // steps, far below the 2,097,152 at which ids would repeat.
      const auto q = [&](float f) { return static_cast<uint64_t>(static_cast<int64_t>(std::lround(f * inv)) & 0x1FFFFF); };
      const uint64_t key = q(v.x) | (q(v.y) << 21) | (q(v.z) << 42);
      auto [it, inserted] = ids.try_emplace(key, static_cast<uint32_t>(points.size()));
      // The first point to reach a cell supplies position and colour for later ones landing there.
      if (inserted) {
        points.push_back(v);
        colors.push_back(c);
      }
      return it->second;
    };
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    edges.reserve(segments_.size());
    for (size_t i = 0; i < segments_.size(); ++i) {
      const uint32_t a = idOf(segments_[i].first, segColors_[i]);
      const uint32_t b = idOf(segments_[i].second, segColors_[i]);
      // A segment welded to a single point is dropped; kept, it could repeat that point inside a
      // loop.
      if (a != b) edges.emplace_back(a, b);
    }
    // Edges are listed at both ends because neighbouring segments may run in opposite directions.
    // Edges (0,1), (2,1), (2,0) still chain to the loop 0, 1, 2.
    std::vector<std::vector<uint32_t>> adj(points.size());
    for (size_t e = 0; e < edges.size(); ++e) {
      adj[edges[e].first].push_back(static_cast<uint32_t>(e));
      adj[edges[e].second].push_back(static_cast<uint32_t>(e));
    }
    std::vector<bool> used(edges.size(), false);
    for (size_t start = 0; start < edges.size(); ++start) {
      if (used[start]) continue;
      used[start] = true;
      std::vector<uint32_t> loop{edges[start].first};
      uint32_t at = edges[start].second;
      while (at != loop.front()) {
        loop.push_back(at);
        uint32_t next = UINT32_MAX;
        for (uint32_t e : adj[at])
          if (!used[e]) {
            next = e;
            break;
          }
        if (next == UINT32_MAX) break;  // open outline: cap what there is
        used[next] = true;
        at = edges[next].first == at ? edges[next].second : edges[next].first;
      }
      // Fewer than three points enclose no area, and Triangulate reads three at its end.
      if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
  }

  // Ear clipping; collinear points are clipped as empty ears so cap edges meet the sides.
  static void Triangulate(std::vector<uint32_t> poly, const std::vector<Vector2>& pts, std::vector<uint32_t>& out) {
    // Twice the signed area of the triangle, positive when a, b, c run counter-clockwise.
    auto cross = [&](uint32_t a, uint32_t b, uint32_t c) {
      const Vector2 ab = pts[b] - pts[a], ac = pts[c] - pts[a];
      return ab.x * ac.y - ab.y * ac.x;
    };
    double area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vector2 a = pts[poly[i]], b = pts[poly[(i + 1) % poly.size()]];
      area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The ear test expects counter-clockwise order. A unit square listed clockwise sums to -2 and
    // is reversed.
    if (area < 0) std::reverse(poly.begin(), poly.end());
    // Cross products are areas too, so a tolerance taken from the outline's area scales with it.
    const float eps = static_cast<float>(std::fabs(area)) * 1e-7f;
    // Strictly inside: a point on an edge or on a corner does not block the ear.
    auto inside = [&](uint32_t p, uint32_t a, uint32_t b, uint32_t c) {
      return cross(a, b, p) > eps && cross(b, c, p) > eps && cross(c, a, p) > eps;
    };
    // Each turn emits one triangle and drops one point, so a hexagon ends with four triangles.
    while (poly.size() > 3) {
      const size_t n = poly.size();
      size_t ear = n;
      for (int pass = 0; pass < 2 && ear == n; ++pass)
        for (size_t i = 0; i < n; ++i) {
          const uint32_t a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
          const float cr = cross(a, b, c);
          // The first pass takes convex corners only; the second, run when none is free, takes
          // nearly straight ones.
          if (pass == 0 ? cr <= eps : std::fabs(cr) > eps) continue;
          bool blocked = false;
          for (size_t j = 0; j < n && !blocked; ++j) {
            const uint32_t p = poly[j];
            blocked = p != a && p != b && p != c && inside(p, a, b, c);
          }
          if (!blocked) {
            ear = i;
            break;
          }
        }
      if (ear == n) ear = 1;  // self-touching outline: clip anyway rather than loop forever
      out.insert(out.end(), {poly[(ear + n - 1) % n], poly[ear], poly[(ear + 1) % n]});
      poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    out.insert(out.end(), {poly[0], poly[1], poly[2]});
  }

  // Held by reference, so the source mesh must outlive the Cutter.
  const Mesh& src_;
  Vector3 n_, p_;
  std::vector<float> dist_;
  Piece up_, lo_;
  std::unordered_map<uint64_t, CutVertex> cuts_;
  std::vector<std::pair<Vector3, Vector3>> segments_;
  // Runs parallel to segments_: entry i colours both ends of segment i.
  std::vector<Color> segColors_;
  bool hasNormals_ = false, hasUvs_ = false, hasColors_ = false;
};

}  // namespace

std::optional<SlicedMesh> SliceMesh(const Mesh& mesh, Vector3 planePoint, Vector3 planeNormal) {
  const Vector3 n = planeNormal.normalized();
  if (n == Vector3{} || mesh.vertices.empty()) return std::nullopt;
  // Tolerances scale with the mesh; the floor keeps the weld above zero, which BuildLoops divides
  // by.
  const float size = std::max(mesh.bounds().size().magnitude(), 1e-3f);
  Cutter cutter(mesh, planePoint, n);
  if (cutter.Misses(size * 1e-6f)) return std::nullopt;
  cutter.CutTriangles();
  cutter.Cap(size * 1e-5f);
  return cutter.Take();
}

}  // namespace engine
