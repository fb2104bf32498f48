#pragma once
// A knife from the real prefab on a long plain plank, with taps through the input system:
// what the tuning and the knife's headless checks drive.
#include <cmath>
#include <memory>

#include "content/course/CourseKit.h"
#include "content/course/KnifePrefab.h"
#include "content/values/Values.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/BoolValue.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/KnifeMover.h"

namespace course_test {

struct KnifeRig {
  explicit KnifeRig(const content::course::KnifeTuning& tuning = {}) {
    content::RegisterValues();
    engine::Input::Instance().Reset();
    {
      engine::Runtime::BuildScope scope;
      content::course::MakePlank("LongPlank", -3, 400);
      knife = content::BuildKnife({0, 0, 0}, tuning);
    }
    mover = knife->GetComponent<KnifeMover>();
    checker = knife->GetComponent<KnifeCollisionChecker>();
    body = knife->GetComponent<engine::Rigidbody>();
    Bool("GameStarted")->SetMyValue(true);
    // Past the stopper's start-up and the blade's inert moment.
    rt.Run(1.3f);
  }
  ~KnifeRig() { engine::Physics::ResetSettings(); }

  static DataSystem::BoolValue* Bool(const char* name) {
    return engine::AssetDatabase::Instance().Get<DataSystem::BoolValue>(name);
  }

  // A finger down in one frame and up in the next.
  void Tap() {
    engine::Input::Instance().PointerDown(0.5f, 0.5f);
    rt.Frame(1 / 60.f);
    engine::Input::Instance().PointerUp(0.5f, 0.5f);
    rt.Frame(1 / 60.f);
  }

  float Pitch() const {
    // Signed pitch of the blade from straight up, from the rotor's up axis.
    const engine::Vector3 up = knife->transform().up();
    return std::atan2(up.z, up.y) * engine::Mathf::Rad2Deg;
  }

  engine::Runtime rt;
  engine::InputSystem input{rt};
  engine::GameObject* knife = nullptr;
  KnifeMover* mover = nullptr;
  KnifeCollisionChecker* checker = nullptr;
  engine::Rigidbody* body = nullptr;
};

}  // namespace course_test
