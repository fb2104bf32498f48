#pragma once
// PNG files for screenshots and visual checks.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 rows top-down; false (logged) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace engine
