#include "game/ads/AdTip.h"

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/ads/NativeAdManger.h"

void AdTip::Play(NativeAdManger& m, const std::string& text) {
  if (m.tip_txt) m.tip_txt->SetText(text);
  // Stamped now as well as when the rise starts, so a repeat in this same frame is caught.
  m.cur_time = engine::Time::time();
  engine::GameObject* tpl = m.p_tip.get();
  engine::GameObject* clone =
      tpl && tpl->prefab() ? engine::Instantiate(tpl, tpl->transform().localPosition(),
                                                 tpl->transform().localRotation(), tpl->transform().parent())
                           : nullptr;
  if (!clone) return;
  // The clone is built from the template's prefab; give it the text just shown.
  if (auto* label = clone->GetComponentInChildren<engine::TextBase>(true)) label->SetText(text);
  clone->SetActive(true);
  engine::RectTransform& rt = engine::RectTransform::Of(*clone);
  engine::Ref<NativeAdManger> manager(&m);
  engine::Ref<engine::GameObject> tip(clone);
  engine::Tweens::AnchorPosY(rt, 150, 0.5f).SetUpdate(true).OnStart([manager, tip] {
    if (tip) tip->SetActive(true);
    if (manager) manager->cur_time = engine::Time::time();
  });
  if (auto* image = clone->GetComponent<engine::Image>()) {
    engine::Tweens::Fade(*image, 0.3f, 0.8f).SetDelay(0.8f).SetUpdate(true);
  }
  engine::Tweens::AnchorPosY(rt, 350, 0.8f).SetDelay(0.8f).SetUpdate(true).OnComplete([tip] {
    if (tip) engine::Destroy(tip.get());
  });
}
