#pragma once
// The daily features' look: labels in the WenQuanYi font (the panels' texts are Chinese),
// a warm panel card with a title and a close button, on the game's UI kit.
#include <string>

#include "content/scenes/UiKit.h"

namespace engine {
class Button;
class Font;
class Image;
class PackageText;
class Transform;
}  // namespace engine

namespace content::ui::daily {

struct Colors {
  static engine::Color Red() { return {0.9f, 0.22f, 0.2f, 1}; }
  static engine::Color Gold() { return {1.0f, 0.84f, 0.35f, 1}; }
  static engine::Color Cream() { return {1.0f, 0.97f, 0.9f, 1}; }
  static engine::Color Green() { return {0.2f, 0.72f, 0.36f, 1}; }
  static engine::Color Grey() { return {0.6f, 0.64f, 0.72f, 1}; }
  static engine::Color Sky() { return {0.3f, 0.62f, 0.95f, 1}; }
};

std::shared_ptr<engine::Font> Wqy();
engine::PackageText* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                           float size, engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f},
                           engine::Vector2 box = {}, engine::Vector2 offset = {});
engine::Button* Button(const std::string& name, engine::Transform* parent, const std::string& text,
                       engine::Vector2 anchor, engine::Vector2 size, engine::Color color,
                       engine::Vector2 offset = {});
// A full-screen shade with a centred card; returns the card.
engine::Image* Card(const std::string& shadeName, engine::Transform* parent, engine::Vector2 size,
                    const std::string& title, engine::Color cardColor = Palette::Panel(),
                    engine::Color titleColor = Palette::Ink());

}  // namespace content::ui::daily
