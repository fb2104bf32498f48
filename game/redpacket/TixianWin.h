#pragma once
// The cash-out window: the saved balance, the user's id and the one cash-out amount. No
// money moves: the cash-out button only tells the player the balance is short.
//
// Editor wiring: txtAmount, txtUserId, txtTixianJine, txtDesc, btnJine; the buttons call
// OnClick_ButtonClose, OnClick_ButtonSugg, OnClick_ButtonDesc, OnClick_ButtonTixian.
#include <string>

#include "game/redpacket/HongbaoUI.h"

namespace engine {
class TextBase;
class Toggle;
}  // namespace engine

namespace HongbaoStarter {

class TixianWin : public HongbaoUI {
 public:
  // Where the cash-out explanation page lives: the channel's game parameter kDescHostParam
  // when it holds an http(s) address, else the studio's page host.
  static constexpr const char* kDescHostParam = "tx_desc_host";
  static constexpr const char* kDefaultDescHost = "https://h5.knifecourse.cn";
  static constexpr const char* kDescPath = "/tx/txsm.html";

  engine::TextBase* txtAmount = nullptr;
  engine::TextBase* txtUserId = nullptr;
  engine::TextBase* txtTixianJine = nullptr;
  engine::TextBase* txtDesc = nullptr;
  engine::Toggle* btnJine = nullptr;

  void Awake() override;
  void Show(std::function<void()> handler) override;
  void OnClick_ButtonClose();
  void OnClick_ButtonSugg();
  void OnClick_ButtonDesc();
  void OnClick_ButtonTixian();

  // The explanation page on `host` for an application id (the id is escaped for the query).
  static std::string DescUrl(const std::string& host, const std::string& appId);
  // The host to use for a parameter value: the value when it is an http(s) address without
  // blanks or control characters, else `fallback` (logged when a value was refused). The
  // game passes the studio's host; tests pass a loopback one.
  static std::string DescHost(const std::string& paramValue, const std::string& fallback);
};

}  // namespace HongbaoStarter
