// The red-packet record is read back from the prefs store, which can hold anything (an
// older build's text, an edited file). Reading must never crash; a record it accepts must
// write a text that reads back to the same record.
#include <string>

#include "game/redpacket/HongbaoData.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  HongbaoStarter::HongbaoData first;
  if (!HongbaoStarter::HongbaoData::FromJson(std::string(fuzz::Text(data, size)), first)) {
    FUZZ_CHECK(first.hongbaoAmount == 0 && !first.gotNewUserHongbao);
    return 0;
  }
  const std::string written = first.ToJson();
  HongbaoStarter::HongbaoData second;
  FUZZ_CHECK(HongbaoStarter::HongbaoData::FromJson(written, second));
  FUZZ_CHECK(second.gotNewUserHongbao == first.gotNewUserHongbao);
  FUZZ_CHECK(second.ToJson() == written);
  return 0;
}
