/*
 * Decides whether the red-packet feature is on and opens its windows. CheckShowHongbao asks
 * PlatformUtil for the parameters, stores the decision in isEnable_ and passes the caller's
 * callback to the packet window, or runs it when there is nothing to show. ShowTixianWin relies on
 * that stored decision.
 */
#include "game/redpacket/HongbaoCtrl.h"

#include "engine/core/Log.h"
#include "game/redpacket/HongbaoData.h"
#include "game/redpacket/HongbaoUIs.h"
#include "game/redpacket/HongbaoWin.h"
#include "game/redpacket/PlatformUtil.h"
#include "game/redpacket/TixianWin.h"

namespace HongbaoStarter {

bool HongbaoCtrl::Decide(bool fetched, const std::string& switchValue, const std::string& buyUserId) {
  return fetched ? switchValue == "1" : buyUserId == "default";
}

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
  PlatformUtil::GetGameConfigs(
      [handlerBack = std::move(handlerBack)](bool fetched) {
        if (fetched) {
          // The default "0" keeps the feature off when the channel answers but has no value for
          // the switch.
          const std::string v = PlatformUtil::GetGameParamValue(kSwitchParam, "0");
          engine::Debug::Log(std::string("HongbaoCtrl: ") + kSwitchParam + "=" + v);
          isEnable_ = Decide(true, v, {});
        } else {
          const std::string u = PlatformUtil::BuyUserId();
          engine::Debug::Log("HongbaoCtrl: game parameters not fetched, buy-user id=" + u);
          isEnable_ = Decide(false, {}, u);
        }
        engine::Debug::Log(std::string("HongbaoCtrl: isEnable=") + (isEnable_ ? "true" : "false"));
        const bool offer = isEnable_ && !HongbaoData::inst().gotNewUserHongbao;
        // The overlay is asked for only when there is an offer, so a player without one does not
        // cause it to be built.
        HongbaoUIs* overlay = offer ? HongbaoUIs::inst() : nullptr;
        if (overlay) {
          engine::Debug::Log("HongbaoCtrl: showing the new-user red packet");
          overlay->Show<HongbaoWin>(handlerBack);
          return;
        }
        engine::Debug::Log("HongbaoCtrl: no red packet to show");
        if (handlerBack) handlerBack();
      },
      kConfigVersion);
}

void HongbaoCtrl::ShowTixianWin(std::function<void()> handlerBack) {
  HongbaoUIs* overlay = isEnable_ ? HongbaoUIs::inst() : nullptr;
  // No overlay means the feature is off or the overlay could not be built; the caller gets its
  // callback either way.
  if (!overlay) {
    if (handlerBack) handlerBack();
    return;
  }
  overlay->Show<TixianWin>(std::move(handlerBack));
}

}  // namespace HongbaoStarter
