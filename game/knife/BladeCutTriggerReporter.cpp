/*
 * Turns the stream of trigger-stay callbacks into single contact reports for the knife. A changed
 * instance ID marks a new contact, and a delayed ResetContact, put off by each further stay, ends
 * it.
 */
#include "game/knife/BladeCutTriggerReporter.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/BoolValue.h"
#include "game/knife/KnifeCollisionChecker.h"

void BladeCutTriggerReporter::Awake() {
  myColider = GetComponent<engine::Collider>();
  if (!Require(myColider, "myColider")) return;
  // The blade stays inert for a moment after the knife appears.
  myColider->SetEnabled(false);
  Invoke("EnableCollider", 1.1f, [this] {
    if (myColider) myColider->SetEnabled(true);
  });
}

void BladeCutTriggerReporter::OnEnable() {
  kcc = GetComponentInParent<KnifeCollisionChecker>();
  if (!OnGameOver) OnGameOver = engine::AssetDatabase::Instance().Get<DataSystem::BoolValue>("GameStarted");
}

void BladeCutTriggerReporter::OnTriggerStay(engine::Collider& other) {
  if (OnGameOver && OnGameOver->MyValue()) return;
  CancelInvoke("ResetContact");
  collision = true;
  const int64_t id = other.gameObject().GetInstanceID();
  if (id != instanceId) {
    instanceId = id;
    if (kcc) {
      // At most one of the two acts: CheckCut wants the KnifeTarget tag, ReportCut a safe-spot or
      // deadly-ground tag.
      kcc->CheckCut(other);
      kcc->ReportCut(other);
    }
  }
  Invoke("ResetContact", 0.1f, [this] { ResetContact(); });
}

void BladeCutTriggerReporter::ResetContact() {
  collision = false;
  if (kcc) kcc->ExitedColiders();
  // Forgetting the ID lets the same object count as new when touched again.
  instanceId = 0;
}
