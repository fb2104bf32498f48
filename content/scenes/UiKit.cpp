/*
 * Builds the UI elements in layers: MakeRect creates the object and places it, MakeImage adds an
 * image to that, and buttons and bars start from an image. Each function returns the component it
 * adds or places, and the object is reached through that pointer. Nothing is kept here between
 * calls. A label or fill made with an empty size covers its parent.
 */
#include "content/scenes/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::ui {

engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent) {
  auto* go = engine::GameObject::Create(name, parent);
  engine::RectTransform::Of(*go).Stretch();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->SetReferenceResolution({1080, 1920});
  // Blends the width and height scales evenly, so a screen of another shape than 1080 x 1920 isn't
  // fitted by one side alone.
  canvas->SetMatchWidthOrHeight(0.5f);
  return canvas;
}

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 offset) {
  auto* go = engine::GameObject::Create(name, parent);
  engine::RectTransform& rt = engine::RectTransform::Of(*go);
  // Stretches only if both sides are zero or less, and then anchor and offset are ignored. A size
  // such as {500, 0} takes the other branch and gives a rect without height.
  if (size.x <= 0 && size.y <= 0) {
    rt.Stretch();
  } else {
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
  }
  return &rt;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Color color, float cornerRadius,
                         engine::Vector2 offset) {
  engine::RectTransform* rt = MakeRect(name, parent, anchor, size, offset);
  auto* image = rt->gameObject().AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetCornerRadius(cornerRadius);
  return image;
}

engine::PackageText* MakeLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                               float fontSize, engine::Color color, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset) {
  engine::RectTransform* rt = MakeRect(name, parent, anchor, size, offset);
  auto* label = rt->gameObject().AddComponent<engine::PackageText>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Lets touches through, so the text on a button doesn't take the tap meant for the button's
  // image.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Color color,
                           engine::Vector2 offset) {
  // Radius and font size follow the height: a button 100 high gets radius 50, which rounds its
  // ends to half circles, and text of size 42.
  engine::Image* image = MakeImage(name, parent, anchor, size, color, size.y * 0.5f, offset);
  auto* button = image->gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  MakeLabel("Text", &image->transform(), text, size.y * 0.42f, engine::Color::white());
  return button;
}

engine::Slider* MakeBar(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 size) {
  engine::Image* back = MakeImage(name, parent, anchor, size, {1, 1, 1, 0.6f}, size.y * 0.5f);
  engine::Image* fill =
      MakeImage("Fill", &back->transform(), {0.5f, 0.5f}, {}, Palette::Primary(), size.y * 0.5f);
  fill->SetRaycastTarget(false);
  auto* slider = back->gameObject().AddComponent<engine::Slider>();
  // The bar only displays: the player can't drag it, and its starting zero is set without
  // notifying listeners.
  slider->SetInteractable(false);
  slider->SetFillRect(&engine::RectTransform::Of(fill->gameObject()));
  slider->SetValueWithoutNotify(0);
  return slider;
}

}  // namespace content::ui
