/*
 * Picks the text to follow once, after a delay, then rewrites its alpha each frame. Until the pick
 * is made, Update has nothing to do.
 */
#include "game/presentation/CopyColorFromImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CopyColorFromImage::Start() {
  Invoke("Take", 0.5f, [this] {
    engine::TextBase* own = GetComponent<engine::PackageText>();
    engine::EngineText* child = nullptr;
    // Text on this object itself is skipped; a child's text wins over the own package text.
    for (engine::EngineText* t : GetComponentsInChildren<engine::EngineText>(true))
      if (&t->gameObject() != &gameObject()) {
        child = t;
        break;
      }
    followed = child ? static_cast<engine::TextBase*>(child) : own;
  });
}

void CopyColorFromImage::Update() {
  if (!followed || !backgroundImage) return;
  engine::Color c = followed->color();
  c.a = backgroundImage->color().a;
  followed->SetColor(c);
}
