/*
 * Exercises the red-packet feature by hand and logs each callback. Start runs one packet check and
 * adds logging listeners to the cash-out buttons that exist at that moment, so buttons created
 * later stay silent. The click handlers then work independently of each other.
 */
#include "game/redpacket/Test.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "game/redpacket/ButtonTixian.h"
#include "game/redpacket/HongbaoCtrl.h"
#include "game/redpacket/HongbaoData.h"
#include "game/redpacket/HongbaoFloatTips.h"

namespace HongbaoStarter {

namespace {
constexpr const char* kSampleTips[] = {"恭喜获得新人红包", "余额不足30元", "提现功能即将开放"};
}

void Test::Start() {
  HongbaoCtrl::CheckShowHongbao([] { engine::Debug::Log("Test: CheckShowHongbao finished"); });
  for (ButtonTixian* button : engine::FindObjectsOfType<ButtonTixian>()) {
    button->onShowTixianWin.AddListener([] { engine::Debug::Log("Test: onShowTixianWin"); });
    button->onBackFromTixianWin.AddListener([] { engine::Debug::Log("Test: onBackFromTixianWin"); });
  }
}

void Test::OnClickButtonReset() {
  // Clears every stored preference, not just this feature's; Reload comes last so that it runs
  // against the emptied store.
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  HongbaoData::Reload();
}

void Test::OnClickButtonCheck() {
  HongbaoCtrl::CheckShowHongbao([] { engine::Debug::Log("Test: CheckShowHongbao finished"); });
}

void Test::OnClickButtonTixian() {
  HongbaoCtrl::ShowTixianWin([] { engine::Debug::Log("Test: cash-out window closed"); });
}

void Test::OnClickButtonTip() {
  HongbaoFloatTips::Show(kSampleTips[index], 2);
  // Cycles 0, 1, 2, 0; the 3 must match the length of kSampleTips, or the lookup above runs past
  // its end.
  index = (index + 1) % 3;
}

}  // namespace HongbaoStarter
