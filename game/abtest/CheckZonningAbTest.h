#pragma once
// Marks the zoning test's scene objects; the zoning switch itself is read by level
// generation.
#include "engine/core/Component.h"

class CheckZonningAbTest : public engine::Component {};
