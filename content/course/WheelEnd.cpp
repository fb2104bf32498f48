/*
 * Builds the wheel ending, switched off, and connects it to the run. The knife enters the catcher,
 * whose controller gets the hold point, the tap hint and the wheel, and its entry event moves the
 * camera to the end view. A segment that is hit scores, sets the GameOver value and tells the
 * offer that the knife stuck. The wheel and the slabs of the other ending both wait inactive until
 * the A/B setup event lets EndsABTestCheck choose, so the slabs must be built before this runs.
 */
#include "content/course/WheelEnd.h"

#include <string>

#include "content/Wiring.h"
#include "content/course/CourseKit.h"
#include "content/course/PrizeWheelSpin.h"
#include "content/course/WheelOffer.h"
#include "content/scenes/Localize.h"
#include "content/scenes/UiKit.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/abtest/EndsABTestCheck.h"
#include "game/knife/SlabHandler.h"
#include "game/knife/SpinWheelEndgameKnifeControll.h"
#include "game/knife/TriggerDeath.h"
#include "game/presentation/BlipManager.h"
#include "game/world/CourseCamera.h"
#include "game/world/FinishLine.h"
#include "game/world/WheelEndOffer.h"

namespace content::course {

namespace {

using engine::GameObject;
using engine::Vector3;

void Show(GameObject* go, engine::Mesh mesh, engine::Color color, const char* material) {
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(std::move(mesh)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(color, material));
}

// The camera leaves the knife and settles on the end view.
void MoveCameraTo(engine::Transform* view) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !view) return;
  // CourseCamera is switched off first, since it would otherwise keep steering the camera against
  // the tween.
  if (auto* follow = cam->GetComponent<CourseCamera>()) follow->SetEnabled(false);
  engine::Transform& t = cam->transform();
  const Vector3 from = t.position(), to = view->position();
  const engine::Quaternion r0 = t.rotation(), r1 = view->rotation();
  // The tween outlives this call, so each step checks the reference and does nothing once the
  // camera object is gone. Start and end poses are copied up front, which keeps the path fixed.
  engine::Ref<engine::GameObject> camRef(&cam->gameObject());
  engine::Tweens::Value(
      0, 1, 0.8f,
      [camRef, from, to, r0, r1](float k) {
        if (!camRef) return;
        camRef->transform().SetPosition(Vector3::LerpUnclamped(from, to, k));
        camRef->transform().SetRotation(engine::Quaternion::Slerp(r0, r1, k));
      },
      cam)
      .SetEase(engine::Ease::InOutSine);
}

}  // namespace

void BuildWheelEnd(float z0) {
  engine::Runtime::BuildScope scope;
  static constexpr int kMultipliers[] = {2, 3, 5, 2, 10, 3, 2, 4};
  constexpr int kSegments = 8;
  // With z0 = 45 the knife is held at z 46.2, inside the catcher's 45 to 47, and the wheel turns
  // at 52.
  const Vector3 hold{0, 2.2f, z0 + 1.2f};
  const Vector3 hub{0, 3.4f, z0 + 7.0f};

  GameObject* end = GameObject::Create("WheelEnd");
  GameObject* catcher = GameObject::Create("WheelCatch", &end->transform());
  catcher->transform().SetPosition({0, 2.5f, z0 + 1.0f});
  catcher->AddComponent<engine::BoxCollider>(Vector3{3, 5, 2})->SetIsTrigger(true);
  auto* control = catcher->AddComponent<SpinWheelEndgameKnifeControll>();
  GameObject* holdPoint = GameObject::Create("knifeHoldPoint", &end->transform());
  holdPoint->transform().SetPosition(hold);
  holdPoint->transform().SetEulerAngles({-90, 0, 0});  // blade toward the wheel
  GameObject* view = GameObject::Create("cmv_EndCam", &end->transform());
  view->transform().SetPosition({2.4f, 3.6f, z0 - 3.2f});
  view->transform().LookAt(hub + Vector3{0, -0.6f, 0});

  GameObject* wheel = GameObject::Create("wheel", &end->transform());
  wheel->transform().SetPosition(hub);
  wheel->AddComponent<PrizeWheelSpin>()->degreesPerSecond = 70;
  // The segments do not call this FinishLine as the slabs do theirs; it goes to the offer, so
  // winning can wait for the player's choice.
  auto* line = wheel->AddComponent<FinishLine>();
  GameObject* disc = GameObject::Create("WheelDisc", &wheel->transform());
  // The disc is 0.2 thick and 0.25 behind the hub, so its front lies at 0.15, right against the
  // backs of the 0.3 deep segments. The turn about x points the cylinder's axis along z.
  disc->transform().SetPosition(hub + Vector3{0, 0, 0.25f});
  disc->transform().SetEulerAngles({90, 0, 0});
  Show(disc, engine::MeshBuilder::Cylinder(2.2f, 0.2f, 32), {0.95f, 0.95f, 0.97f, 1}, "WheelDisc");
  // A throw that misses the wheel ends in this.
  GameObject* miss = GameObject::Create("WheelMiss", &end->transform());
  miss->transform().SetPosition({0, 3, z0 + 10});
  miss->AddComponent<engine::BoxCollider>(Vector3{8, 8, 1})->SetIsTrigger(true);
  miss->AddComponent<TriggerDeath>();
  engine::Canvas* hud = ui::MakeCanvas("WheelHud", 16, &end->transform());
  // Made before the segments, because each of them binds its hit event to this offer.
  WheelEndOffer* offer =
      BuildWheelOffer(&end->transform(), &hud->transform(), line, miss, &miss->transform());

  DataSystem::BoolValue* over = Bool("GameOver");
  for (int i = 0; i < kSegments; ++i) {
    GameObject* seg = GameObject::Create("WheelSegment_" + std::to_string(i), &wheel->transform());
    const float angle = 360.0f * static_cast<float>(i) / kSegments;
    seg->transform().SetLocalEulerAngles({0, 0, angle});
    // The offset is turned by the same angle as the segment, so each points outward from the hub.
    // Segment 2 has angle 90 and goes from (0, 1.2) to (-1.2, 0). Local values let the spinning
    // wheel carry the segments and their colliders.
    seg->transform().SetLocalPosition(engine::Quaternion::Euler(0, 0, angle) * Vector3{0, 1.2f, 0});
    const Vector3 size{0.92f, 1.6f, 0.3f};
    // The multiplier doubles as the palette index: below 10 the table's largest value is 5, the
    // last of 6 steps, and 10 takes gold instead.
    const engine::Color c = kMultipliers[i] >= 10 ? Palette::Gold() : Palette::Slab(kMultipliers[i], 6);
    Show(seg, engine::MeshBuilder::Box(size), c, "WheelSegment");
    seg->AddComponent<engine::BoxCollider>(size);
    seg->SetTag("SafeSpot_Finish");
    auto* slab = seg->AddComponent<SlabHandler>();
    slab->myScore = kMultipliers[i];
    slab->ingamescore = Int("InGameScore");
    slab->mainScore = Int("MainScore");
    slab->extraScore = Int("ExtraScore");
    // The segment struck ends the run at once, which is what sticks the thrown knife; the
    // level is won once the player goes on from the extra-throw offer.
    slab->IAmHit.AddPersistent(over, &DataSystem::BoolValue::SetMyValue, true);
    slab->IAmHit.AddPersistent(offer, &WheelEndOffer::OnKnifeStuck);
    seg->AddComponent<BlipManager>()->blipToMat =
        engine::Material::Create(engine::Color::Lerp(c, engine::Color::white(), 0.7f), "SlabBlip");
  }
  auto* hint = ui::MakeLabel("tapToThrow", &hud->transform(), "TAP TO THROW!", 96, engine::Color::white(),
                             {0.5f, 0.22f}, {900, 160});
  ui::Localize(hint, "TAP_TO_THROW");
  hint->gameObject().SetActive(false);
  control->tapToThrow = &hint->gameObject();
  control->cmv_EndCam = &view->transform();
  control->knifeHoldPoint = &holdPoint->transform();
  control->wheel = &wheel->transform();
  control->gameOver = over;
  engine::Transform* viewT = &view->transform();
  // The lambda holds a plain pointer; the view and the catcher that owns the event both hang under
  // `end`, so they go together.
  control->OnKnifeEnteredTheEnd.AddPersistent([viewT] { MoveCameraTo(viewT); });
  Listen(catcher, "OnGetExtraThrowPlayed")
      ->OnRaiseEmpty.AddPersistent(control, &SpinWheelEndgameKnifeControll::OnExtraThrowPlayed);

  // The endings' switches, once the A/B setup is done: the wheel, else the slabs.
  auto* ends = GameObject::Create("EndsABTestCheck")->AddComponent<EndsABTestCheck>();
  ends->abTest1 = engine::Ref<GameObject>(end);
  ends->abTest1Condition = Bool("UseSpinWheelEnd");
  ends->abTest2Condition = Bool("UseBaseEnd");
  if (GameObject* slabs = GameObject::Find("Finish")) {
    ends->abTest2 = engine::Ref<GameObject>(slabs);
    slabs->SetActive(false);
  }
  // Heard on the check's own object, which stays active while both endings are off.
  Listen(&ends->gameObject(), "ONAbSetupDone")
      ->OnRaiseEmpty.AddPersistent(ends, &EndsABTestCheck::OnCheckABTest);
  end->SetActive(false);
}

}  // namespace content::course
