#pragma once
// The red-packet balance and whether the new-user packet was claimed, kept as one JSON
// string under SAVE_KEY ({"hongbaoAmount": n, "gotNewUserHongbao": b}). Loaded on first
// use; an absent, empty or unreadable string gives a fresh record (the unreadable one is
// logged and left in the store until the next Save).
#include <string>

namespace HongbaoStarter {

class HongbaoData {
 public:
  static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
  static constexpr float NEW_USER_HONGBAO = 8.88f;
  static constexpr float TIXIAN_CASH = 30.0f;

  float hongbaoAmount = 0;
  bool gotNewUserHongbao = false;

  static HongbaoData& inst();
  // Forgets the loaded record, so the next inst() reads the store again.
  static void Reload();
  void Save() const;

  std::string ToJson() const;
  // False (and a fresh record) when `text` is not such an object.
  static bool FromJson(const std::string& text, HongbaoData& out);
};

}  // namespace HongbaoStarter
