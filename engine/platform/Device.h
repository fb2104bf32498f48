#pragma once
// What the device reports about itself. The system language is the platform's language
// name ("English", "ChineseSimplified", "ChineseTraditional", ...); the host sets it at
// start-up (the command line's --lang on Linux).
#include <string>

namespace engine {

class Device {
 public:
  static const std::string& systemLanguage() { return systemLanguage_; }
  static void SetSystemLanguage(std::string name) { systemLanguage_ = std::move(name); }

 private:
  static inline std::string systemLanguage_ = "English";
};

}  // namespace engine
