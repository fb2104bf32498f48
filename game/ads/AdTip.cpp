#include "game/ads/AdTip.h"

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/NativeAdManger.h"

void AdTip::Play(NativeAdManger& m, const std::string& /*text*/) {
  m.cur_time = engine::Time::time();
  engine::GameObject* tpl = m.p_tip.get();
  if (!tpl || !tpl->prefab()) return;
  engine::GameObject* clone = engine::Instantiate(tpl, tpl->transform().localPosition(),
                                                  tpl->transform().localRotation(), tpl->transform().parent());
  if (!clone) return;
  clone->SetActive(true);
  // Rise to 150 in 0.5 s, then after 0.8 s drift to 350 over 0.8 s and go.
  engine::Destroy(clone, 1.6f);
}
