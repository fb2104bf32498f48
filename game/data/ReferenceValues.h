#pragma once
// A component field that holds either a local constant or a shared value asset. Reading
// the shared side takes its stored field directly (bypassing the "MainScore" store read);
// writing it goes through the asset's setter, so it notifies.
#include <cstdint>

#include "game/data/FloatValue.h"
#include "game/data/IntValue.h"

namespace DataSystem {

template <class T, class Asset>
struct ReferenceValue {
  bool UseConstant = true;
  T ConstantValue{};
  Asset* Variable = nullptr;  // must be set when UseConstant is false

  T Value() const { return UseConstant ? ConstantValue : Variable->Value; }
  void SetValue(T v) {
    if (UseConstant)
      ConstantValue = v;
    else
      Variable->SetMyValue(v);
  }
};

struct IntReferenceValue : ReferenceValue<int32_t, IntValue> {};
struct FloatReferenceValue : ReferenceValue<float, FloatValue> {};

}  // namespace DataSystem
