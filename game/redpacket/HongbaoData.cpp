/*
 * Keeps one record in memory and converts it to and from JSON text in the player preferences. inst
 * reads the store on first use; changes to the record reach the store only through Save.
 */
#include "game/redpacket/HongbaoData.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace HongbaoStarter {

namespace {
std::unique_ptr<HongbaoData>& Loaded() {
  static std::unique_ptr<HongbaoData> data;
  return data;
}
}  // namespace

HongbaoData& HongbaoData::inst() {
  auto& data = Loaded();
  if (!data) {
    data = std::make_unique<HongbaoData>();
    const std::string text = engine::PlayerPrefs::GetString(SAVE_KEY, "");
    if (!text.empty() && !FromJson(text, *data))
      engine::Debug::LogError(std::string("HongbaoData: ") + SAVE_KEY + " '" + text +
                              "' is not a red-packet record; starting from 0 yuan, unclaimed");
  }
  return *data;
}

// This destroys the record, so references obtained from inst earlier must not be used afterwards.
void HongbaoData::Reload() { Loaded().reset(); }

void HongbaoData::Save() const {
  engine::PlayerPrefs::SetString(SAVE_KEY, ToJson());
  engine::PlayerPrefs::Save();
}

std::string HongbaoData::ToJson() const {
  // The float's shortest text (8.88, not 8.880000114440918), as the engine's JSON utility
  // writes it.
  const double amount = std::strtod(engine::ToString(hongbaoAmount).c_str(), nullptr);
  // JSON has no infinity or NaN; such an amount would be written as null, which FromJson rejects
  // along with the claimed flag.
  return nlohmann::json{{"hongbaoAmount", std::isfinite(amount) ? amount : 0.0},
                        {"gotNewUserHongbao", gotNewUserHongbao}}
      .dump();
}

bool HongbaoData::FromJson(const std::string& text, HongbaoData& out) {
  out = HongbaoData{};
  // The false argument turns off exceptions: bad text yields a discarded value, which is not an
  // object and fails the next check.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return false;
  // Members are read into a separate record, so a failure halfway leaves out fresh: an amount of 5
  // beside a non-boolean flag gives 0 and unclaimed.
  HongbaoData read;
  // Members missing from the record keep their fresh values, as the engine's JSON reader does.
  if (auto it = j.find("hongbaoAmount"); it != j.end()) {
    if (!it->is_number()) return false;
    read.hongbaoAmount = it->get<float>();
    if (!std::isfinite(read.hongbaoAmount)) return false;
  }
  if (auto it = j.find("gotNewUserHongbao"); it != j.end()) {
    if (!it->is_boolean()) return false;
    read.gotNewUserHongbao = it->get<bool>();
  }
  out = read;
  return true;
}

}  // namespace HongbaoStarter
