/*
 * On each enable, shows one of two objects by a channel switch.
 */
#include "game/ads/SmallAdWidgets.h"

#include "game/ads/ChannelAds.h"

void ADIconShow::OnEnable() {
  // Any value other than "0" selects switchOff.
  const bool icon = ChannelAds::CustomSwitch("vlogo") == "0";
  if (switchOn) switchOn->SetActive(icon);
  if (switchOff) switchOff->SetActive(!icon);
}
