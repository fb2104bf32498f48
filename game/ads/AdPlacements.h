#pragma once
// The placement table: every ad placement the game opens, its kind and, for an
// interstitial, whether the channel's per-level control applies. Interstitials are
// stage-controlled unless the table says otherwise; a caller opens one with the table's
// setting (`StageControl`), never a choice of its own.
#include <string_view>

namespace AdPlacements {

enum class Kind { Rewarded, Interstitial, Banner, PushView, Native };

struct Placement {
  const char* name;
  Kind kind;
  bool stageControl;  // interstitials only: ask the channel whether it may open at this level
};

inline constexpr Placement kTable[] = {
    {"skin_mfzs", Kind::Rewarded, false},
    {"dj_mfzs", Kind::Rewarded, false},
    {"shop_mfzs", Kind::Rewarded, false},
    {"level_win_mfzs", Kind::Rewarded, false},
    {"level_fail_mfzs", Kind::Rewarded, false},
    {"double_mfzs", Kind::Rewarded, false},
    {"sign_mfzs", Kind::Rewarded, false},
    {"item_mfzs", Kind::Rewarded, false},
    {"mission_mfzs", Kind::Rewarded, false},
    {"game_fail", Kind::Interstitial, true},
    {"level_win", Kind::Interstitial, true},
    {"level_fail", Kind::Interstitial, true},
    {"pause", Kind::Interstitial, true},
    {"restart_game", Kind::Interstitial, true},
    {"game_win", Kind::Interstitial, true},
    {"game_in", Kind::Interstitial, true},
    {"exit_game", Kind::Interstitial, false},
    {"banner", Kind::Banner, false},
    {"mini_video", Kind::PushView, false},
    {"load_msg", Kind::Native, false},
};

// The table's row for a placement, or null for a name it does not hold.
const Placement* Find(std::string_view name);
// Whether an interstitial of this placement is stage-controlled: the table's setting, and
// true (with one error line) for a name the table does not hold.
bool StageControl(std::string_view name);

}  // namespace AdPlacements
