/*
 * Supplies the default read, the plain snapshot; returning JSON by value needs the complete type,
 * which the header only forward-declares.
 */
#include "engine/core/ValueAccess.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json ValueAccess::ReadValueAsJson() { return ValueAsJson(); }

}  // namespace engine
