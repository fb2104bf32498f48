/*
 * Gives presentation tests a common start and records the sound ids they cause. Strings from Xml
 * go through File to become text assets, which Manager hands to a localisation manager. A test
 * that needs another language sets it before calling Manager.
 */
#pragma once
// A fresh runtime with an empty prefs store, the sound request registered, and helpers to
// make language files and a localisation manager from them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"
#include "engine/platform/Device.h"
#include "game/data/GameEvent.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/PlaySound.h"
#include "tests/support/OwnedAssets.h"

class PresentationFixture : public ::testing::Test {
 protected:
  PresentationFixture() {
    engine::PlayerPrefs::DeleteAll();
    engine::Device::SetSystemLanguage("English");
    engine::AssetDatabase::Instance().Register<DataSystem::GameEvent>(PlaySound::kRequestPath);
    request = engine::AssetDatabase::Instance().Get<DataSystem::GameEvent>(PlaySound::kRequestPath);
    heard = request->OnRaiseInt.Subscribe([this](int id) { requested.push_back(id); });
  }
  // Prefs and the device language outlive the test, so both are put back here. The members, the
  // runtime among them, are still alive while this body runs.
  ~PresentationFixture() override {
    engine::PlayerPrefs::DeleteAll();
    engine::Device::SetSystemLanguage("English");
  }

  engine::TextAsset* File(const std::string& name, const std::string& xml) {
    return owned_.Make<engine::TextAsset>(name, [&xml](engine::TextAsset& t) { t.SetText(xml); });
  }
  // Id 4 with the pair GOOD, X gives a Language element with ID 4 and LANG L4 holding one Text
  // element. Keys and values go in unescaped, so they must not contain XML markup characters.
  static std::string Xml(int id, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string s = "<Language ID=\"" + std::to_string(id) + "\" LANG=\"L" + std::to_string(id) + "\">";
    for (const auto& [k, v] : entries) s += "<Text key=\"" + k + "\">" + v + "</Text>";
    return s + "</Language>";
  }
  LocalizationManager* Manager(std::vector<engine::TextAsset*> files) {
    // Keeps the build open until the language files are assigned.
    engine::Runtime::BuildScope scope;
    auto* lm = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    lm->languageFiles = std::move(files);
    return lm;
  }

  // Declared before the runtime and therefore destroyed after it, so assets outlast the scene
  // objects that use them.
  OwnedAssets owned_;
  engine::Runtime rt;
  DataSystem::GameEvent* request = nullptr;
  engine::Subscription heard;
  std::vector<int> requested;
};
