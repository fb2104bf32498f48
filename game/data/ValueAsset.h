#pragma once
// Shared shape of the single-value assets: a stored Value, a change callback and the
// editor's savable flag and default. Setting MyValue always notifies, even when the value
// is unchanged: listeners rely on a set as an event (re-showing a label, re-saving).
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Delegate.h"
#include "engine/core/ValueAccess.h"

namespace DataSystem {

template <class T, class Default = T>
class ValueAsset : public engine::Asset, public engine::ValueAccess {
 public:
  std::string Name;
  T Value{};
  engine::Delegate<void(T)> MyValueChanged;
  bool savable = false;
  Default defaultValue{};

  T MyValue() { return Read(); }
  void SetMyValue(T v) {
    Value = std::move(v);
    AfterStore();
    if (!MyValueChanged.empty()) MyValueChanged.Invoke(Value);
  }
  using engine::Object::SetName;
  void SetName() { Name = name(); }

  // Editor set-up helpers for content: name the asset's savable flag and default in one go.
  ValueAsset& Configure(bool isSavable, Default def) {
    savable = isSavable;
    defaultValue = std::move(def);
    return *this;
  }

 protected:
  virtual T Read() { return Value; }
  virtual void AfterStore() {}
};

}  // namespace DataSystem
