#include "app/UiProbe.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "app/GameProbe.h"
#include "app/JsonLines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

void CollectActive(const engine::Transform& t, std::vector<std::string>& out,
                   std::unordered_set<std::string>& seen) {
  for (engine::Transform* child : t.children()) {
    engine::GameObject& go = child->gameObject();
    if (go.destroyed() || !go.activeSelf()) continue;
    // A switched-off canvas shows nothing below it.
    if (const auto* nested = go.GetComponent<engine::Canvas>(); nested && !nested->enabled()) continue;
    if (seen.insert(go.name()).second) out.push_back(go.name());
    CollectActive(*child, out, seen);
  }
}

// Canvases with no canvas above them; nested ones are walked as part of their root.
bool IsOutermost(const engine::Canvas& c) {
  for (const engine::Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<engine::Canvas>()) return false;
  return true;
}

// The same answer as CollectActive from the outermost canvas above `go`: that canvas is an
// active, switched-on one, and every object from just below it down to `go` is active and
// not under a switched-off nested canvas.
bool Shown(const engine::GameObject& go) {
  const engine::Transform* top = nullptr;
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<engine::Canvas>()) top = t;
  if (!top) return false;
  for (const engine::Transform* t = &go.transform(); t != top; t = t->parent()) {
    const engine::GameObject& g = t->gameObject();
    if (g.destroyed() || !g.activeSelf()) return false;
    if (const auto* nested = g.GetComponent<engine::Canvas>(); nested && !nested->enabled()) return false;
  }
  const engine::GameObject& root = top->gameObject();
  if (root.destroyed() || !root.activeInHierarchy()) return false;
  for (const engine::Canvas* c : root.GetComponents<engine::Canvas>())
    if (c->enabled()) return true;
  return false;
}

}  // namespace

// Scene objects by name, filled per name on demand. Any naming (a new object is named too)
// may change who bears a name, so the index starts over then.
struct NameIndex {
  const engine::Runtime* runtime = nullptr;
  uint64_t namings = 0;
  std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> byName;

  const std::vector<engine::Ref<engine::GameObject>>& Named(std::string_view name) {
    const engine::Runtime& rt = engine::Runtime::Current();
    if (runtime != &rt || namings != engine::Object::Namings()) {
      byName.clear();
      runtime = &rt;
      namings = engine::Object::Namings();
    }
    auto [it, fresh] = byName.try_emplace(std::string(name));
    if (fresh)
      for (const auto& o : rt.objects())
        if (o->name() == name) it->second.emplace_back(o.get());
    return it->second;
  }
};

void BindUiProbe(GameProbe& probe) {
  probe.activeUi = [] {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (engine::Canvas* c : engine::FindObjectsOfType<engine::Canvas>())
      if (c->enabled() && IsOutermost(*c)) CollectActive(c->transform(), names, seen);
    return names;
  };
  probe.showsUi = [index = std::make_shared<NameIndex>()](std::string_view name) {
    for (const auto& ref : index->Named(name))
      if (const engine::GameObject* go = ref.get(); go && Shown(*go)) return true;
    return false;
  };
  probe.uiRect = [](engine::GameObject& go) -> std::optional<ScreenRect> {
    auto* rt = go.GetComponent<engine::RectTransform>();
    if (!rt || !go.GetComponentInParent<engine::Canvas>()) return std::nullopt;
    const engine::Rect r = rt->screenRect();
    return ScreenRect{r.x, r.y, r.width, r.height};
  };
  probe.inspectExtras = [](engine::GameObject& go, nlohmann::json& out) {
    // The text shown: a label switched off for a converted copy (other scripts) gives way
    // to the first child label that is on.
    const engine::TextBase* label = go.GetComponent<engine::TextBase>();
    if (!label || !label->enabled()) {
      const engine::TextBase* shown = nullptr;
      for (const engine::TextBase* t : go.GetComponentsInChildren<engine::TextBase>(true))
        if (t != label && t->enabled()) {
          shown = t;
          break;
        }
      if (shown || !label) label = shown ? shown : go.GetComponentInChildren<engine::TextBase>(true);
    }
    if (label) out["text"] = label->text();
    if (const auto* image = go.GetComponent<engine::Image>())
      out["fill"] = JsonLines::Number(image->fillAmount());
    if (const auto* g = go.GetComponent<engine::Graphic>()) {
      const engine::Color c = g->color();
      out["color"] = {JsonLines::Number(c.r), JsonLines::Number(c.g), JsonLines::Number(c.b),
                      JsonLines::Number(c.a)};
    }
    if (const auto* s = go.GetComponent<engine::Selectable>()) out["interactable"] = s->IsInteractable();
  };
  probe.typeText = [](const std::string& name, const std::string& text) -> std::string {
    engine::GameObject* go = engine::GameObject::Find(name);
    engine::InputField* field = go ? go->GetComponent<engine::InputField>() : nullptr;
    if (!field) return "no active input field named " + name;
    if (!field->IsInteractable()) return "input field " + name + " is not interactable";
    // Focus, replace what was there, then the keyboard's done key.
    field->ActivateInputField();
    field->SetText("");
    field->AppendText(text);
    field->DeactivateInputField();
    return {};
  };
}

}  // namespace app
