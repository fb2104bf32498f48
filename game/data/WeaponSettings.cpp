/*
 * Saves and restores a weapon's three run-time fields and resets them to a new game's state. The
 * asset's name labels the record and also decides which weapon starts owned. The authored tuning
 * is never written to the record.
 */
#include "game/data/WeaponSettings.h"

#include "engine/core/Log.h"
#include "game/data/JsonText.h"

DataSystem::SaveDataHolder WeaponSettings::GetMyData() {
  DataSystem::JsonText::Json j;
  j["unlocked"] = unlocked;
  j["reported"] = reported;
  j["unlockProgression"] = DataSystem::JsonText::FloatForJson(unlockProgression);
  return DataSystem::SaveDataHolder(name(), j.dump());
}

void WeaponSettings::SetMyData(DataSystem::SaveDataHolder loadedData) {
  namespace JT = DataSystem::JsonText;
  // Its defaults fill in for missing members, so "{}" loads as locked, unreported and at 0
  // percent.
  const WeaponSettingsSavable blank;
  const auto j = JT::Parse(loadedData.jsondata);
  const auto u = j ? JT::BoolMember(*j, "unlocked", blank.unlocked) : std::nullopt;
  const auto r = j ? JT::BoolMember(*j, "reported", blank.reported) : std::nullopt;
  const auto p = j ? JT::FloatMember(*j, "unlockProgression", blank.unlockProgression) : std::nullopt;
  // All three fields are checked before the first is assigned, so a bad record cannot leave a
  // half-loaded mix.
  if (!u || !r || !p) {
    engine::Debug::LogError("WeaponSettings " + name() + ": saved record '" + loadedData.jsondata +
                            "' does not parse; keeping the current state");
    return;
  }
  unlocked = *u;
  reported = *r;
  unlockProgression = *p;
}

void WeaponSettings::ResetMyData() {
  // The starting weapon resets to 100 percent and already reported; the others go to 0.
  const bool starting = name() == kStartingWeapon;
  unlocked = starting;
  reported = starting;
  unlockProgression = starting ? 100.0f : 0.0f;
}
