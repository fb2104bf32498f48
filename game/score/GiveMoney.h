#pragma once
// A marker component kept for the scenes that carry it; it has no behaviour.
#include "engine/core/Component.h"

class GiveMoney : public engine::Component {};
