/*
 * Sets up physics scenes in a few calls and logs what the contact callbacks report. An object from
 * Box has a collider but no Rigidbody, so it serves as static scenery until it is passed to Body.
 * A Recorder is added to the object that should listen, and the test then reads its log in call
 * order.
 */
#pragma once
// Small scene builders shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace physics_test {

using namespace engine;

inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(pos);
  go->AddComponent<BoxCollider>(size)->SetIsTrigger(trigger);
  return go;
}

inline Rigidbody* Body(GameObject* go, bool kinematic = false, bool gravity = true) {
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetIsKinematic(kinematic);
  rb->SetUseGravity(gravity);
  return rb;
}

// Records contact callbacks as "Kind:other" strings.
class Recorder : public Component {
 public:
  std::vector<std::string> log;
  void OnTriggerEnter(Collider& o) override { log.push_back("TE:" + o.gameObject().name()); }
  void OnTriggerStay(Collider& o) override { log.push_back("TS:" + o.gameObject().name()); }
  void OnTriggerExit(Collider& o) override { log.push_back("TX:" + o.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    log.push_back("CE:" + c.collider->gameObject().name());
    // Only the enter callback stores contacts, so they describe the latest first touch and are not
    // refreshed while the objects stay together.
    lastContacts = c.contacts;
  }
  void OnCollisionStay(const Collision& c) override { log.push_back("CS:" + c.collider->gameObject().name()); }
  void OnCollisionExit(const Collision& c) override { log.push_back("CX:" + c.collider->gameObject().name()); }
  int Count(const std::string& s) const {
    int n = 0;
    // The whole string has to match: "TE:a" does not count "TE:ab".
    for (const auto& l : log) n += l == s;
    return n;
  }
  std::vector<ContactPoint> lastContacts;
};

// Each test leaves the class-wide physics settings as it found them.
struct SettingsGuard {
  // Runs on leaving the scope, so also when a failed ASSERT returns early.
  ~SettingsGuard() { Physics::ResetSettings(); }
};

}  // namespace physics_test
