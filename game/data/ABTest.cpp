/*
 * Checks, sets or clears a group of shared switches, matched by index with the lists that say what
 * each should hold.
 */
#include "game/data/ABTest.h"

#include "engine/core/Log.h"

namespace {
void WarnShort(const ABTest& t) {
  engine::Debug::LogWarning("ABTest " + t.name() + ": fewer switches than criteria; the rest is ignored");
}
}  // namespace

// A test with no criteria passes.
bool ABTest::CheckABTestPass() const {
  for (size_t i = 0; i < criteria.size(); ++i) {
    if (i >= abTests.size() || !abTests[i]) {
      // A criterion with no switch to hold it cannot be met.
      WarnShort(*this);
      return false;
    }
    if (abTests[i]->Value != criteria[i]) return false;
  }
  return true;
}

void ABTest::ActivateThisTest() {
  for (size_t i = 0; i < criteria.size(); ++i) {
    if (i >= abTests.size() || !abTests[i]) {
      WarnShort(*this);
      // Switches before the gap stay set: with three criteria and two switches, both are written
      // and the third criterion is dropped.
      return;
    }
    abTests[i]->SetMyValue(criteria[i]);
  }
}

void ABTest::DeactivateThisTest() {
  for (size_t i = 0; i < abTests.size(); ++i) {
    // A switch without a deactivation entry keeps its value.
    if (!abTests[i] || i >= deactivationEffect.size()) continue;
    if (abTests[i]->Value && deactivationEffect[i]) abTests[i]->SetMyValue(false);
  }
}

void ABTest::RemoteActivation(bool remoteValue) {
  if (remoteValue)
    ActivateThisTest();
  else
    DeactivateThisTest();
}
