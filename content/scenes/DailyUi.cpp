/*
 * Makes the labels, buttons and cards of the daily panels by calling the shared UI kit and then
 * swapping in the font from Wqy. Card builds its title through Label, so it gets the same font. A
 * plain MakeLabel call would keep the kit's own font.
 */
#include "content/scenes/DailyUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui::daily {

// The first call registers the font and later calls find it registered, so callers need no set-up
// step.
std::shared_ptr<engine::Font> Wqy() {
  static constexpr const char* kPath = "Fonts/WenQuanYi";
  if (!engine::Font::IsRegistered(kPath))
    engine::Font::Register(kPath,
                           std::make_shared<engine::Font>(
                               std::vector<std::string>{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
                               "WenQuanYi Micro Hei"));
  return engine::Font::Load(kPath);
}

engine::PackageText* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                           float size, engine::Color color, engine::Vector2 anchor, engine::Vector2 box,
                           engine::Vector2 offset) {
  engine::PackageText* label = MakeLabel(name, parent, text, size, color, anchor, box, offset);
  label->SetFont(Wqy());
  return label;
}

engine::Button* Button(const std::string& name, engine::Transform* parent, const std::string& text,
                       engine::Vector2 anchor, engine::Vector2 size, engine::Color color,
                       engine::Vector2 offset) {
  engine::Button* button = MakeButton(name, parent, text, anchor, size, color, offset);
  if (auto* label = button->GetComponentInChildren<engine::PackageText>()) label->SetFont(Wqy());
  return button;
}

// The card is a child of the shade, so hiding the shade hides both. The shade takes the plain
// name: "SignPanel" gives the shade SignPanel and the card SignPanelCard.
engine::Image* Card(const std::string& shadeName, engine::Transform* parent, engine::Vector2 size,
                    const std::string& title, engine::Color cardColor, engine::Color titleColor) {
  engine::Image* shade = MakeImage(shadeName, parent, {0.5f, 0.5f}, {}, Palette::Shade());
  engine::Image* card = MakeImage(shadeName + "Card", &shade->transform(), {0.5f, 0.5f}, size, cardColor, 56);
  Label(shadeName + "Title", &card->transform(), title, 80, titleColor, {0.5f, 1}, {size.x - 160, 140},
        {0, -100});
  return card;
}

}  // namespace content::ui::daily
