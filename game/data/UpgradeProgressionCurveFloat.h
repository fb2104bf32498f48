#pragma once
// The float progression table; see UpgradeProgressionCurve.
#include "game/data/UpgradeProgressionCurve.h"

class UpgradeProgressionCurveFloat : public UpgradeProgressionCurve<float> {};
