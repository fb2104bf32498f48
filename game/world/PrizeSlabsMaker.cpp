/*
 * Walks the holder's children run by run, giving each slab a score, a material and a hit listener,
 * and placing the run's label. matCounter carries the position in the multiplier and material
 * tables from one run to the next, and the jackpot shifts it by one. ReportHit later uses the
 * slabs gathered here, matching them by score.
 */
#include "game/world/PrizeSlabsMaker.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/knife/SlabHandler.h"
#include "game/util/Utility.h"

namespace {
// The offset is set after parenting, so it is measured in the slab's own space and replaces the
// position copied at first.
void PutOn(engine::Transform& label, engine::Transform& slab, engine::Vector3 local) {
  label.SetPosition(slab.position());
  label.SetRotation(slab.rotation());
  label.SetParent(&slab, true);
  label.SetLocalPosition(local);
}
}  // namespace

void PrizeSlabsMaker::Equip(SlabHandler& slab, int score, const std::shared_ptr<engine::Material>& mat) {
  slab.myScore = score;
  // Without a material the slab keeps the one it has.
  if (mat)
    if (auto* r = slab.GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(mat);
}

void PrizeSlabsMaker::OnEnable() {
  if (!prizeSlabsHolder || multipliers.empty() || numberOfChunks <= 0) {
    engine::Debug::LogError("PrizeSlabsMaker on " + gameObject().name() +
                            ": needs prizeSlabsHolder, multipliers and a positive numberOfChunks");
    return;
  }
  slabs.clear();
  matCounter = 0;
  const int count = prizeSlabsHolder->childCount();
  chunks = Utility::GetEqualChunks(count, numberOfChunks);
  JackPot = engine::Random::Range(0, 100) < 60 ? 1 : 0;
  const int lastMat = std::max(static_cast<int>(circleMaterials.size()) - 1, 0);
  int s = 0;
  for (int i = 0; i < static_cast<int>(chunks.size()); ++i) {
    // Each entry is used as the exclusive end of a run: with 3 and 6, the runs are slabs 0 to 2
    // and 3 to 5.
    const int e = chunks[static_cast<size_t>(i)];
    engine::TextBase* label = i < static_cast<int>(availableTextFields.size())
                                  ? availableTextFields[static_cast<size_t>(i)]
                                  : nullptr;
    // For a run from 0 to 4 this gives 4 - 2 = 2.
    const int middle = e - (e - s) / 2;
    if (label && middle >= 0 && middle < count)
      PutOn(label->transform(), *prizeSlabsHolder->GetChild(middle), {-0.55f, 3.5f, -0.3f});
    for (int k = s; k < e && k < count; ++k) {
      engine::GameObject& slabObject = prizeSlabsHolder->GetChild(k)->gameObject();
      SlabHandler* slab = slabObject.GetComponent<SlabHandler>();
      if (!slab) slab = slabObject.AddComponent<SlabHandler>();
      // The clamp covers a multiplier list shorter than the material list.
      const int table = std::min(matCounter, static_cast<int>(multipliers.size()) - 1);
      if (JackPot) {
        if (txt_jackPotChunks) {
          PutOn(txt_jackPotChunks->transform(), slabObject.transform(), {0.26f, 3.96f, -0.3f});
          txt_jackPotChunks->SetText(std::to_string(kJackPot) + "X");
        }
        Equip(*slab, kJackPot, jackPotMat);
        // Cleared at once so that a single slab takes the jackpot.
        JackPot = 0;
        // The rest of the first run now reads entry 1. With five multipliers and five materials,
        // the next three runs read entries 2, 3 and 4.
        matCounter += 1;
      } else {
        const int score = multipliers[static_cast<size_t>(table)];
        if (label) label->SetText(std::to_string(score) + "X");
        Equip(*slab, score,
              circleMaterials.empty() ? nullptr
                                      : circleMaterials[static_cast<size_t>(std::min(matCounter, lastMat))]);
      }
      slab->ingamescore = inGameScore;
      slab->mainScore = mainScore;
      // The listener holds a Ref and tests it, because a slab may report a hit after this maker is
      // gone.
      slab->IAmHit.AddListener([self = engine::Ref<PrizeSlabsMaker>(this)](SlabHandler* h) {
        if (self) self->ReportHit(h);
      });
      slabs.push_back(slab);
    }
    // The counter stops at the last material: with three materials and no jackpot, four runs use
    // entries 0, 1, 2 and 2, repeating the multiplier as well.
    matCounter = std::min(matCounter + 1, lastMat);
    s = e;
  }
}

// Slabs are matched by score, not by run, so runs with equal multipliers blink together. The
// jackpot slab blinks alone unless a multiplier is also 50.
void PrizeSlabsMaker::ReportHit(SlabHandler* hndlr) {
  if (!hndlr) return;
  for (SlabHandler* s : slabs)
    if (s && s->myScore == hndlr->myScore) s->Blip();
}
