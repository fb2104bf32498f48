/*
 * Writes the level number into the label, once on enabling and again on each change, so that index
 * 0 reads as 1.
 */
#include "game/flow/LevelLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"

void LevelLabel::Awake() {
  if (!level) engine::Debug::LogError("LevelLabel '" + gameObject().name() + "': no level value");
  if (!label) engine::Debug::LogError("LevelLabel '" + gameObject().name() + "': no label");
}

void LevelLabel::OnEnable() {
  // Without a level value the label keeps its text and nothing is listened to.
  if (!level) return;
  Show(level->MyValue());
  Listen(level->MyValueChanged, [this](int index) { Show(index); });
}

void LevelLabel::Show(int index) {
  if (label) label->SetText(prefix + std::to_string(index + 1));
}
