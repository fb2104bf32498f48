#pragma once
// Scene queries, gravity and the layer tables. Layers are 0..31; a layer mask has bit
// (1 << layer) set for each layer it takes. The collision matrix and the layer names are
// class-wide settings that outlive a Runtime; ResetSettings restores the defaults.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  static Vector3 gravity() { return gravity_; }
  static void SetGravity(Vector3 g);
  static bool queriesHitTriggers() { return queriesHitTriggers_; }
  static void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Nearest hit along the ray within maxDistance. Colliders the ray starts inside may or
  // may not be reported, as with the engine; casts here start outside.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                            float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Sweeps a box; colliders it overlaps at the start are not reported.
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the box, each once, in a stable order.
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(),
                                           int layerMask = AllLayers,
                                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  static void ResetSettings();

 private:
  friend class PhysicsWorld;
  static inline Vector3 gravity_{0, -9.81f, 0};
  static inline bool queriesHitTriggers_ = true;
  static inline std::array<uint32_t, kLayerCount> ignoreMatrix_{};
};

class LayerMask {
 public:
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  static int GetMask(std::initializer_list<std::string_view> names);
  static void ResetNames();

 private:
  static std::array<std::string, Physics::kLayerCount> DefaultNames();
  static inline std::array<std::string, Physics::kLayerCount> names_ = DefaultNames();
};

}  // namespace engine
