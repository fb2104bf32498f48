#pragma once
// Briefly shows that no cohort is assigned (the publisher assigns cohorts outside the
// game), then clears its label.
// Editor wiring: `cohort_txt`, `cohort`.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/data/StringValue.h"

class GetCohort : public engine::Component {
 public:
  static constexpr const char* kNoCohort = "No Cohort set";

  engine::TextBase* cohort_txt = nullptr;
  DataSystem::StringValue* cohort = nullptr;

  void Start() override { StartCoroutine(Show()); }

 private:
  engine::Routine Show() {
    co_await engine::WaitForSeconds{1};
    if (cohort_txt) cohort_txt->SetText(kNoCohort);
    co_await engine::WaitForSeconds{1};
    if (cohort_txt) cohort_txt->SetText("");
  }
};
