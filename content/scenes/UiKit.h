#pragma once
// Building blocks for the scenes' UI, on the 1080 x 1920 reference canvas: rounded panels,
// labels and buttons in the game's look (big, rounded, high contrast).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class Canvas;
class Image;
class PackageText;
class RectTransform;
class Slider;
}  // namespace engine

namespace content::ui {

struct Palette {
  static engine::Color Sky() { return {0.55f, 0.78f, 0.96f, 1}; }
  static engine::Color Peach() { return {1.0f, 0.83f, 0.68f, 1}; }
  static engine::Color Ink() { return {0.16f, 0.18f, 0.26f, 1}; }
  static engine::Color Primary() { return {1.0f, 0.55f, 0.18f, 1}; }
  static engine::Color Panel() { return {1, 1, 1, 0.94f}; }
  static engine::Color Shade() { return {0, 0, 0, 0.55f}; }
};

// A root canvas object with the reference resolution.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
// A rectangle at `anchor` (0..1 of the parent) with a pixel size; size 0 stretches.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 offset = {});
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Color color, float cornerRadius = 0,
                         engine::Vector2 offset = {});
engine::PackageText* MakeLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                               float fontSize, engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f},
                               engine::Vector2 size = {}, engine::Vector2 offset = {});
// A rounded button with a centred label child named "Text".
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Color color,
                           engine::Vector2 offset = {});
// A horizontal bar slider 0..1 with a fill child.
engine::Slider* MakeBar(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 size);

}  // namespace content::ui
