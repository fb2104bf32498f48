#pragma once
// A weapon's authored tuning plus its three run-time fields (unlocked, reported,
// progress), which are what gets saved. "Gun_Settings" is the starting weapon and resets
// to owned.
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Prefab.h"
#include "game/data/ISaveDataHolderJson.h"

struct WeaponSettingsSavable {
  bool unlocked = false;
  bool reported = false;
  float unlockProgression = 0;
};

class WeaponSettings : public engine::Asset, public DataSystem::ISaveDataHolderJson {
 public:
  static constexpr const char* kStartingWeapon = "Gun_Settings";

  int weapon_Id = 0;
  float fireRate = 0;
  float initialRotation = 0;
  int bulletsInClip = 0;
  float bulletPower = 0;
  int bulletDamage = 0;
  float bulletSpeed = 0;
  int clipSize = 0;
  const engine::Prefab* bulletModel = nullptr;
  int unlockLevel = 0;
  bool unlocked = false;
  bool reported = false;
  float unlockProgression = 0;  // percent
  std::string weaponImg;        // sprite path

  DataSystem::SaveDataHolder GetMyData() override;
  void SetMyData(DataSystem::SaveDataHolder loadedData) override;
  void ResetMyData() override;
};
