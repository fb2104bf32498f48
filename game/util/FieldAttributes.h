#pragma once
// Annotations for the authoring tool. They change nothing at run time; declared beside a
// field (as a constexpr value) they document how the tool shows it.
#include <string_view>

// Shown in the tool without editing.
struct ReadOnlyAttribute {};

// A small heading above a field.
struct SubHeaderAttribute {
  std::string_view header;
  constexpr explicit SubHeaderAttribute(std::string_view h) : header(h) {}
};

struct LargeHeaderAttribute {
  std::string_view subHeader;
  std::string_view header;
  constexpr LargeHeaderAttribute(std::string_view sub, std::string_view h) : subHeader(sub), header(h) {}
};

// A warning shown with a field.
struct WarningMessageAttribute {
  std::string_view message;
  constexpr explicit WarningMessageAttribute(std::string_view m) : message(m) {}
};
