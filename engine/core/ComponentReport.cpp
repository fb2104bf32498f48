/*
 * Logs an unset component field under its object, class and field name, taking the class name from
 * run-time type information.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The class name without namespaces, as logs show it.
std::string ClassName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : mangled;
  const auto colon = full.rfind("::");
  // Keeps what follows the last "::", so "engine::MusicPlayer" becomes "MusicPlayer".
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

void Component::ReportUnwired(std::string_view fieldName) const {
  Debug::LogError(gameObject().name() + ": " + ClassName(*this) + "." + std::string(fieldName) +
                  " is not wired");
}

}  // namespace engine
