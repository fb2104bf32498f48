#pragma once
// The integer progression table (prices, counts); see UpgradeProgressionCurve.
#include "game/data/UpgradeProgressionCurve.h"

class UpgradeProgressionCurveInt : public UpgradeProgressionCurve<int> {};
